#include "platform/pmwin.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

const MENUTEMPLATEITEM PresetItems[] = {
    {"Year ~1", CmdPresetYear1, MIS_TEXT, 0, nullptr, 0},
    {"Year ~2", CmdPresetYear1 + 1, MIS_TEXT, 0, nullptr, 0},
    {"Year ~3", CmdPresetYear1 + 2, MIS_TEXT, 0, nullptr, 0},
    {"Year ~4", CmdPresetYear1 + 3, MIS_TEXT, 0, nullptr, 0},
    {"Year ~5", CmdPresetYear1 + 4, MIS_TEXT, 0, nullptr, 0},
    {"Year ~6", CmdPresetYear1 + 5, MIS_TEXT, 0, nullptr, 0},
    {"Year ~7", CmdPresetYear1 + 6, MIS_TEXT, 0, nullptr, 0},
    {"Year ~8", CmdPresetYear1 + 7, MIS_TEXT, 0, nullptr, 0},
};

template <typename T, ULONG N>
constexpr ULONG Count(const T (&)[N]) { return N; }

const MENUTEMPLATEITEM FileItems[] = {
    {"~New", CmdNew, MIS_TEXT, 0, nullptr, 0},
    {"New from ~preset", MenuPresets, MIS_TEXT | MIS_SUBMENU, 0, PresetItems, Count(PresetItems)},
    {"~Open...", CmdOpen, MIS_TEXT, 0, nullptr, 0},
    // Filled from the settings at start and after every open and save.
    {"~Recent", MenuRecent, MIS_TEXT | MIS_SUBMENU, MIA_DISABLED, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"~Save", CmdSave, MIS_TEXT, 0, nullptr, 0},
    {"Save ~as...", CmdSaveAs, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"E~xit\tCtrl+Q", CmdExit, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM OptionsItems[] = {
    {"~Teacher Answer", CmdTeacherAnswer, MIS_TEXT, MIA_CHECKED, nullptr, 0},
    {"Answer ~Box", CmdAnswerBox, MIS_TEXT, MIA_CHECKED, nullptr, 0},
    {"~Large Questions", CmdLargeQuestions, MIS_TEXT, MIA_CHECKED, nullptr, 0},
    // Checked at start as the settings or the desktop say.
    {"~High Contrast", CmdHighContrast, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM UtilitiesItems[] = {
    {"~Fraction Calc", CmdFractionCalc, MIS_TEXT, 0, nullptr, 0},
    {"~Worksheet...", CmdWorksheet, MIS_TEXT, 0, nullptr, 0},
    {"~Progress...", CmdProgress, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM HelpItems[] = {
    {"Help ~index", CmdHelpIndex, MIS_TEXT, 0, nullptr, 0},
    {"~General help", CmdGeneralHelp, MIS_TEXT, 0, nullptr, 0},
    {"~Using help", CmdUsingHelp, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"~Product information", CmdProductInformation, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM MenuBarItems[] = {
    {"~File", MenuFile, MIS_TEXT | MIS_SUBMENU, 0, FileItems, Count(FileItems)},
    {"~Profile", CmdProfile, MIS_TEXT, 0, nullptr, 0},
    {"~Options", MenuOptions, MIS_TEXT | MIS_SUBMENU, 0, OptionsItems, Count(OptionsItems)},
    {"~Utilities", MenuUtilities, MIS_TEXT | MIS_SUBMENU, 0, UtilitiesItems, Count(UtilitiesItems)},
    {"~Help", MenuHelp, MIS_TEXT | MIS_SUBMENU, 0, HelpItems, Count(HelpItems)},
};

}  // namespace

const MENUTEMPLATE MenuTable[] = {
    {1, MenuBarItems, Count(MenuBarItems)},
};
const ULONG MenuCount = 1;
