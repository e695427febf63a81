#include <set>
#include <string>
#include <vector>

#include "platform/help/Help.h"
#include "platform/pmwin.h"
#include "platform/win/HelpHook.h"

namespace {

struct Target {
    help::Instance* instance = nullptr;
    const HELPTABLEENTRY* entry = nullptr;
    std::vector<USHORT> items;  // nearest first
};

// Walks from `start` to the first top-level window the help table names,
// collecting the ids on the way. Item ids belong to their own frame, so
// passing from a top-level window to its owner forgets them, except for
// menus, whose pull-downs may hang off the menu bar by ownership.
bool FindTarget(HWND start, std::vector<USHORT> items, bool menu, Target& target)
{
    help::Instance* instance = help::InstanceServing(start);
    if (!instance || !instance->table)
        return false;
    std::set<HWND> seen;
    HWND hwnd = start;
    while (hwnd != 0 && hwnd != HWND_DESKTOP && seen.insert(hwnd).second) {
        const USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
        const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
        if (parent != 0 && parent != HWND_DESKTOP) {
            items.push_back(id);
            hwnd = parent;
            continue;
        }
        if (const HELPTABLEENTRY* entry = help::FindHelpTableEntry(*instance, id)) {
            target = {instance, entry, std::move(items)};
            return true;
        }
        if (menu)
            items.push_back(id);
        else
            items.clear();
        hwnd = WinQueryWindow(hwnd, QW_OWNER);
    }
    return false;
}

USHORT SubItemPanel(const HELPTABLEENTRY& entry, const std::vector<USHORT>& items)
{
    const HELPSUBTABLERESOURCE* sub = entry.idSubTable ? FindHelpSubTable(entry.idSubTable) : nullptr;
    if (!sub)
        return 0;
    for (USHORT item : items) {
        for (ULONG i = 0; i < sub->cItems; ++i) {
            if (sub->pItems[i].idItem == item)
                return sub->pItems[i].idPanel;
        }
    }
    return 0;
}

bool ShowContextHelp(const Target& target)
{
    const USHORT panel = SubItemPanel(*target.entry, target.items);
    if (panel != 0 && help::ShowPanel(*target.instance, panel, "help panel " + std::to_string(panel)))
        return true;
    const USHORT ext = target.entry->idExtPanel;
    return ext != 0 && help::ShowPanel(*target.instance, ext, "help general " + std::to_string(ext));
}

}  // namespace

bool HelpForWindow(HWND hwndFocus)
{
    Target target;
    return FindTarget(hwndFocus, {}, false, target) && ShowContextHelp(target);
}

bool HelpForMenuItem(HWND hwndMenu, USHORT idItem)
{
    Target target;
    return FindTarget(hwndMenu, {idItem}, true, target) && ShowContextHelp(target);
}
