#include "platform/pmwin.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

const MENUTEMPLATEITEM FileItems[] = {
    {"~New", CmdNew, MIS_TEXT, 0, nullptr, 0},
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
};

const MENUTEMPLATEITEM UtilitiesItems[] = {
    {"~Fraction Calc", CmdFractionCalc, MIS_TEXT, 0, nullptr, 0},
    {"~Worksheet...", CmdWorksheet, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM HelpItems[] = {
    {"Help ~index", CmdHelpIndex, MIS_TEXT, 0, nullptr, 0},
    {"~General help", CmdGeneralHelp, MIS_TEXT, 0, nullptr, 0},
    {"~Using help", CmdUsingHelp, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"~Product information", CmdProductInformation, MIS_TEXT, 0, nullptr, 0},
};

template <typename T, ULONG N>
constexpr ULONG Count(const T (&)[N]) { return N; }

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
