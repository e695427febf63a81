/*
 * Keeps the recently used profile names in the user's INI file and shows them in a submenu of the
 * main frame. A change reads the stored list, edits that copy, rewrites the section and rebuilds
 * the menu from what was stored. Opening an entry reads the INI again, so its index counts
 * positions in the stored list.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "profile/ProfileFile.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

// The kept names, most recent first, without gaps or repeats.
std::vector<std::string> RecentProfiles()
{
    std::vector<std::string> names;
    for (ULONG i = 0; i < RecentProfileCount; i++) {
        CHAR key[4];
        snprintf(key, sizeof(key), "%lu", static_cast<unsigned long>(i + 1));
        CHAR name[ProfilePathSize] = "";
        // The length includes the terminating null, so a missing or empty entry gives 1 and is
        // skipped, as is a repeat.
        if (PrfQueryProfileString(HINI_USERPROFILE, PRF_RECENT, key, "", name, sizeof(name)) > 1 &&
            std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

void KeepRecentProfiles(const std::vector<std::string>& names)
{
    // The null key deletes the whole section first; otherwise a list shrinking from 3 names to 2
    // would keep its old key "3".
    PrfWriteProfileString(HINI_USERPROFILE, PRF_RECENT, nullptr, nullptr);
    for (ULONG i = 0; i < names.size() && i < RecentProfileCount; i++) {
        CHAR key[4];
        snprintf(key, sizeof(key), "%lu", static_cast<unsigned long>(i + 1));
        PrfWriteProfileString(HINI_USERPROFILE, PRF_RECENT, key, names[i].c_str());
    }
    ShowRecentProfiles();
}

// "~1 anna.prf", then the folder in the menu's second column.
void RecentItemText(ULONG index, const std::string& fileName, PSZ text, ULONG size)
{
    const std::filesystem::path path(fileName);
    CHAR label[3 * ProfilePathSize];
    snprintf(label, sizeof(label), "~%lu %s\t%s", static_cast<unsigned long>(index + 1),
             path.filename().string().c_str(), path.parent_path().string().c_str());
    snprintf(text, size, "%s", label);
}

}  // namespace

void ShowRecentProfiles()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    if (menu == NULLHANDLE) {
        return;
    }
    MENUITEM recent{};
    if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(MenuRecent, TRUE), MPFROMP(&recent))) {
        return;
    }
    // No count of the items shown is kept, so the whole id range is cleared before the menu is
    // refilled.
    for (USHORT id = CmdRecentFirst; id <= CmdRecentLast; id++) {
        WinSendMsg(recent.hwndSubMenu, MM_DELETEITEM, MPFROM2SHORT(id, FALSE), MPVOID());
    }
    const std::vector<std::string> names = RecentProfiles();
    for (ULONG i = 0; i < names.size(); i++) {
        CHAR text[3 * ProfilePathSize];
        RecentItemText(i, names[i], text, sizeof(text));
        MENUITEM item{MIT_END, MIS_TEXT, 0, static_cast<USHORT>(CmdRecentFirst + i), NULLHANDLE, 0};
        WinSendMsg(recent.hwndSubMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text));
    }
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(MenuRecent, TRUE),
               MPFROM2SHORT(MIA_DISABLED, names.empty() ? MIA_DISABLED : 0));
}

void RememberRecentProfile(PCSZ fileName)
{
    std::vector<std::string> names = RecentProfiles();
    // Removing the name before inserting it moves a known one to the front: a, b, c becomes c, a,
    // b when c is remembered. The match is exact, including case.
    names.erase(std::remove(names.begin(), names.end(), fileName), names.end());
    names.insert(names.begin(), fileName);
    KeepRecentProfiles(names);
}

void ForgetRecentProfile(PCSZ fileName)
{
    std::vector<std::string> names = RecentProfiles();
    names.erase(std::remove(names.begin(), names.end(), fileName), names.end());
    KeepRecentProfiles(names);
}

BOOL OpenRecentProfile(ULONG index)
{
    const std::vector<std::string> names = RecentProfiles();
    if (index >= names.size() || !AskToSaveChanges()) {
        return FALSE;
    }
    std::error_code error;
    // With the error_code overload a failed check does not throw but counts as not there, so that
    // name is forgotten too.
    if (!std::filesystem::exists(names[index], error)) {
        ShowNoLongerThere(names[index].c_str());
        ForgetRecentProfile(names[index].c_str());
        return FALSE;
    }
    return OpenProfileFile(names[index].c_str());
}
