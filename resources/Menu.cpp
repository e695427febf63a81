#include "platform/pmwin.h"
#include "resources/tables.h"

namespace {

const MENUTEMPLATEITEM FileItems[] = {
    {"~New", 1100, MIS_TEXT, 0, nullptr, 0},
    {"~Open...", 1200, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"~Save", 1300, MIS_TEXT, 0, nullptr, 0},
    {"Save ~as...", 1400, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM OptionsItems[] = {
    {"~Teacher Answer", 3100, MIS_TEXT, MIA_CHECKED, nullptr, 0},
};

const MENUTEMPLATEITEM UtilitiesItems[] = {
    {"~Fraction Calc", 4100, MIS_TEXT, 0, nullptr, 0},
    {"~Worksheet...", 4200, MIS_TEXT, 0, nullptr, 0},
};

const MENUTEMPLATEITEM HelpItems[] = {
    {"Help ~index", 9400, MIS_TEXT, 0, nullptr, 0},
    {"~General help", 9200, MIS_TEXT, 0, nullptr, 0},
    {"~Using help", 9100, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"~Product information", 9600, MIS_TEXT, 0, nullptr, 0},
};

template <typename T, ULONG N>
constexpr ULONG Count(const T (&)[N]) { return N; }

const MENUTEMPLATEITEM MenuBarItems[] = {
    {"~File", 1000, MIS_TEXT | MIS_SUBMENU, 0, FileItems, Count(FileItems)},
    {"~Profile", 600, MIS_TEXT, 0, nullptr, 0},
    {"~Options", 3000, MIS_TEXT | MIS_SUBMENU, 0, OptionsItems, Count(OptionsItems)},
    {"~Utilities", 4000, MIS_TEXT | MIS_SUBMENU, 0, UtilitiesItems, Count(UtilitiesItems)},
    {"~Help", 9000, MIS_TEXT | MIS_SUBMENU, 0, HelpItems, Count(HelpItems)},
};

}  // namespace

const MENUTEMPLATE MenuTable[] = {
    {1, MenuBarItems, Count(MenuBarItems)},
};
const ULONG MenuCount = 1;
