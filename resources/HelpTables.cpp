/*
 * Maps windows and the items in them to help panels: an entry of the main table names a window,
 * its subtable and its general panel, and the subtable picks a panel by item id.
 */
#include "resources/tables.h"

namespace {

// Subtable 0 means that the window has no subtable. The two uses of 3000 are unrelated: in the
// second column it is the subtable of window 100, in the first a window id.
const HELPTABLEENTRY MainHelpTable[] = {
    {1, 2000, 2100},
    {100, 3000, 3100},
    // The fraction calculator answers F1 and its Help button with its own panel.
    {3000, 0, 2510},
    {4300, 0, 2530},
};

const HELPSUBITEM MainWindowHelp[] = {
    {1000, 2210}, {1100, 2220}, {1200, 2230}, {1300, 2240}, {1400, 2250},
    {1500, 2255}, {1501, 2255}, {1502, 2255}, {1503, 2255}, {1504, 2255}, {1505, 2255},
    {1506, 2255}, {1507, 2255}, {1508, 2255}, {1600, 2265},
    {2000, 2310}, {2100, 2320}, {2200, 2330}, {2300, 2340}, {2400, 2350},
    {2500, 2360}, {9000, 2910}, {9400, 2920}, {9200, 2930}, {9100, 2940},
    {9500, 2960}, {9600, 2970},
    {4200, 2520}, {3200, 2410}, {4300, 2530}, {1150, 2225}, {3400, 2420}, {3500, 2430},
};

const HELPSUBITEM ProductInformationHelp[] = {
    {1, 3110},
};

}  // namespace

const HELPTABLERESOURCE HelpTables[] = {
    {1000, MainHelpTable, sizeof(MainHelpTable) / sizeof(MainHelpTable[0])},
};
const ULONG HelpTableCount = 1;

const HELPSUBTABLERESOURCE HelpSubTables[] = {
    {2000, MainWindowHelp, sizeof(MainWindowHelp) / sizeof(MainWindowHelp[0])},
    {3000, ProductInformationHelp, sizeof(ProductInformationHelp) / sizeof(ProductInformationHelp[0])},
};
// Written by hand, so it has to change together with the array above.
const ULONG HelpSubTableCount = 2;
