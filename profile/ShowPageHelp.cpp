/*
 * Opens the help panel that belongs to a window, found by the window's id in a fixed table.
 */
#include <iterator>

#include "profile/profile.h"
#include "shell/shell.h"

namespace {

struct PageHelp {
    USHORT WindowId;
    ULONG Panel;
};

// Panels do not follow the order of the ids (500 has 7009, 2100 has 7004), so a new page needs its
// own row.
const PageHelp PageHelpPanels[] = {
    {200, 7001},  {300, 7002},  {400, 7003},  {500, 7009},  {600, 7011},  {700, 7016},
    {800, 7017},  {900, 7018},  {1000, 7020}, {1100, 7021}, {1200, 7022}, {1400, 7019},
    {1500, 7012}, {1600, 7013}, {1700, 7015}, {1800, 7014}, {1900, 7006}, {2000, 7008},
    {2100, 7004}, {2200, 7007}, {2300, 7010}, {2400, 7005}, {2800, 7024}, {2900, 7023},
};

constexpr ULONG GeneralPanel = 7000;

}  // namespace

void ShowPageHelp(HWND hwnd)
{
    USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
    // Stays in force for an id without a row, such as 1300.
    ULONG panel = GeneralPanel;
    for (const PageHelp& entry : PageHelpPanels) {
        if (entry.WindowId == id) {
            panel = entry.Panel;
            break;
        }
    }
    DisplayHelpPanel(panel);
}
