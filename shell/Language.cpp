#include <errno.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "profile/profile.h"
#include "resources/ids.h"
#include "resources/tables.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

constexpr CHAR LanguageApp[] = "Options";
constexpr CHAR LanguageKey[] = "Language";
constexpr ULONG LanguageItems = CmdLanguageLast - CmdLanguageFirst + 1;

PCSZ CommandLineLanguage = nullptr;

void RetextMenu(HWND menu, const MENUTEMPLATEITEM* items, ULONG count)
{
    for (ULONG i = 0; items && i < count; i++) {
        if (items[i].pszText && *items[i].pszText)
            WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(items[i].id), MPFROMP(WinNlsText("Menu", items[i].pszText)));
        RetextMenu(menu, items[i].pSubmenu, items[i].cSubmenu);
    }
}

// Every text the main window shows that was looked up when it was made.
void RetextMainWindow()
{
    const HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    for (ULONG m = 0; m < MenuCount; m++)
        RetextMenu(menu, MenuTable[m].pItems, MenuTable[m].cItems);
    ShowLanguages();
    WinLoadString(AnchorBlock, NULLHANDLE, 7, sizeof(DefaultStudentName), DefaultStudentName);
    ShowTitle(MainFrame);
    WinSetWindowText(WinWindowFromID(MainClient, CmdAnswer), WinNlsText("Main window", "~Answer"));
    WinSetWindowText(WinWindowFromID(MainClient, CmdNextQuestion), WinNlsText("Main window", "~Next Question"));
    NameMainWindowParts();
    AnswerLineLanguageChanged();
}

}  // namespace

void SetCommandLineLanguage(PCSZ language)
{
    CommandLineLanguage = language;
}

// The command line's language for this run only; else the one chosen in
// Options > Language; else the desktop's.
void ChooseStartLanguage()
{
    if (CommandLineLanguage) {
        if (!WinNlsSetLanguage(CommandLineLanguage))
            std::fprintf(stderr, "%s: no translation into '%s' is installed; the texts are in English\n",
                         program_invocation_short_name, CommandLineLanguage);
        return;
    }
    CHAR chosen[32] = "";
    PrfQueryProfileString(HINI_USERPROFILE, LanguageApp, LanguageKey, "", chosen, sizeof(chosen));
    // A language no longer installed leaves the choice to the desktop.
    if (!WinNlsSetLanguage(chosen))
        WinNlsSetLanguage("");
}

void ShowLanguages()
{
    const HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    MENUITEM languages{};
    if (menu == NULLHANDLE || !WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(MenuLanguage, TRUE), MPFROMP(&languages)))
        return;
    for (USHORT id = CmdLanguageFirst; id <= CmdLanguageLast; id++)
        WinSendMsg(languages.hwndSubMenu, MM_DELETEITEM, MPFROM2SHORT(id, FALSE), MPVOID());
    PCSZ codes[LanguageItems] = {};
    const ULONG count = std::min(WinNlsQueryLanguages(codes, LanguageItems), LanguageItems);
    for (ULONG i = 0; i < count; i++) {
        const bool inUse = std::string_view(codes[i]) == WinNlsQueryLanguage();
        MENUITEM item{MIT_END, MIS_TEXT, static_cast<USHORT>(inUse ? MIA_CHECKED : 0),
                      static_cast<USHORT>(CmdLanguageFirst + i), NULLHANDLE, 0};
        WinSendMsg(languages.hwndSubMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(WinNlsLanguageName(codes[i])));
    }
}

// The menus, titles, buttons and the question change at once; a dialog
// that is open keeps its texts until it is opened again.
void ChooseLanguage(ULONG index)
{
    PCSZ codes[LanguageItems] = {};
    const ULONG count = std::min(WinNlsQueryLanguages(codes, LanguageItems), LanguageItems);
    if (index >= count || !WinNlsSetLanguage(codes[index]))
        return;
    PrfWriteProfileString(HINI_USERPROFILE, LanguageApp, LanguageKey, codes[index]);
    RetextMainWindow();
    // The notebook is kept hidden between showings; made again, it shows
    // the new language.
    if (ProfileNotebook != NULLHANDLE && !WinIsWindowVisible(ProfileNotebook)) {
        WinDestroyWindow(ProfileNotebook);
        ProfileNotebook = NULLHANDLE;
    }
    HelpEnd();
    HelpStart();
    WinInvalidateRect(MainClient, nullptr, TRUE);
    WinInvalidateRect(TeacherClient, nullptr, TRUE);
}
