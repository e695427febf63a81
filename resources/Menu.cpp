/*
 * Describes the main menu as nested constant arrays. They are defined from the innermost outwards,
 * because an entry with a submenu holds a pointer to the array of its items and their number. The
 * table at the end lists the whole bar under id 1. Commands are told apart by their ids, so
 * entries can move within a menu without changing what they send.
 */
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

// The ids run on from CmdPresetYear1, so the year is the id less CmdPresetYear1, plus 1: Year 4
// has CmdPresetYear1 + 3. The seven ids after the first must not be given to other commands.
const MENUTEMPLATEITEM PresetItems[] = {
    {NLS_TEXT("Menu", "Year ~1"), CmdPresetYear1, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~2"), CmdPresetYear1 + 1, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~3"), CmdPresetYear1 + 2, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~4"), CmdPresetYear1 + 3, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~5"), CmdPresetYear1 + 4, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~6"), CmdPresetYear1 + 5, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~7"), CmdPresetYear1 + 6, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Year ~8"), CmdPresetYear1 + 7, MIS_TEXT, 0, nullptr, 0},
};

// Takes N from the type of the array, so the count is known at compile time; a pointer to the
// items would not compile.
template <typename T, ULONG N>
constexpr ULONG Count(const T (&)[N]) { return N; }

// A tilde marks the mnemonic letter, which has to differ within one menu: here n, p, o, r, s, a
// and x. The text after the tab only shows the key; the entry in MainAccelerators is what makes
// Ctrl+Q work.
const MENUTEMPLATEITEM FileItems[] = {
    {NLS_TEXT("Menu", "~New"), CmdNew, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "New from ~preset"), MenuPresets, MIS_TEXT | MIS_SUBMENU, 0, PresetItems, Count(PresetItems)},
    {NLS_TEXT("Menu", "~Open..."), CmdOpen, MIS_TEXT, 0, nullptr, 0},
    // Filled from the settings at start and after every open and save.
    {NLS_TEXT("Menu", "~Recent"), MenuRecent, MIS_TEXT | MIS_SUBMENU, MIA_DISABLED, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~Save"), CmdSave, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "Save ~as..."), CmdSaveAs, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    //: The key after the tab shows in the menu's second column.
    {NLS_TEXT("Menu", "E~xit\tCtrl+Q"), CmdExit, MIS_TEXT, 0, nullptr, 0},
};

// MIA_CHECKED puts a check mark on the first three entries as the menu is created.
const MENUTEMPLATEITEM OptionsItems[] = {
    {NLS_TEXT("Menu", "~Teacher Answer"), CmdTeacherAnswer, MIS_TEXT, MIA_CHECKED, nullptr, 0},
    {NLS_TEXT("Menu", "Answer ~Box"), CmdAnswerBox, MIS_TEXT, MIA_CHECKED, nullptr, 0},
    {NLS_TEXT("Menu", "~Large Questions"), CmdLargeQuestions, MIS_TEXT, MIA_CHECKED, nullptr, 0},
    // Checked at start as the settings or the desktop say.
    {NLS_TEXT("Menu", "~High Contrast"), CmdHighContrast, MIS_TEXT, 0, nullptr, 0},
    // Filled at start with the installed languages.
    {NLS_TEXT("Menu", "La~nguage"), MenuLanguage, MIS_TEXT | MIS_SUBMENU, 0, nullptr, 0},
};

const MENUTEMPLATEITEM UtilitiesItems[] = {
    {NLS_TEXT("Menu", "~Fraction Calc"), CmdFractionCalc, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~Worksheet..."), CmdWorksheet, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~Progress..."), CmdProgress, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM HelpItems[] = {
    {NLS_TEXT("Menu", "Help ~index"), CmdHelpIndex, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~General help"), CmdGeneralHelp, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~Using help"), CmdUsingHelp, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~Product information"), CmdProductInformation, MIS_TEXT, 0, nullptr, 0},
};

// Profile has no submenu, so choosing it on the bar sends its command at once.
const MENUTEMPLATEITEM MenuBarItems[] = {
    {NLS_TEXT("Menu", "~File"), MenuFile, MIS_TEXT | MIS_SUBMENU, 0, FileItems, Count(FileItems)},
    {NLS_TEXT("Menu", "~Profile"), CmdProfile, MIS_TEXT, 0, nullptr, 0},
    {NLS_TEXT("Menu", "~Options"), MenuOptions, MIS_TEXT | MIS_SUBMENU, 0, OptionsItems, Count(OptionsItems)},
    {NLS_TEXT("Menu", "~Utilities"), MenuUtilities, MIS_TEXT | MIS_SUBMENU, 0, UtilitiesItems, Count(UtilitiesItems)},
    {NLS_TEXT("Menu", "~Help"), MenuHelp, MIS_TEXT | MIS_SUBMENU, 0, HelpItems, Count(HelpItems)},
};

}  // namespace

const MENUTEMPLATE MenuTable[] = {
    {1, MenuBarItems, Count(MenuBarItems)},
};
const ULONG MenuCount = 1;
