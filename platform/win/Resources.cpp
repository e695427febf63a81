/*
 * Finds dialogs, menus, accelerator tables, icons and help tables by id in the one active set of
 * resources. The finders all go through ActiveResources, so a set installed with
 * pmtest::UseResources counts from the next lookup on.
 */
#include "platform/pmres.h"
#include "platform/pmtest.h"
#include "platform/win/ActiveResources.h"

namespace {

const RESOURCES* Override = nullptr;

// A linear scan in table order: the first entry wins when ids repeat, and a null table finds
// nothing, whatever its count.
template <typename T>
const T* FindById(const T* table, ULONG count, ULONG id)
{
    if (!table)
        return nullptr;
    for (ULONG i = 0; i < count; ++i) {
        if (table[i].id == id)
            return &table[i];
    }
    return nullptr;
}

}  // namespace

const RESOURCES& ActiveResources()
{
    return Override ? *Override : ProgramResources;
}

const DLGTEMPLATE* FindDialogTemplate(ULONG id)
{
    const RESOURCES& r = ActiveResources();
    if (!r.ppDialogs)
        return nullptr;
    for (ULONG i = 0; i < r.cDialogs; ++i) {
        // Dialogs come as an array of pointers, which FindById cannot walk; empty slots are
        // skipped.
        if (r.ppDialogs[i] && r.ppDialogs[i]->id == id)
            return r.ppDialogs[i];
    }
    return nullptr;
}

const MENUTEMPLATE* FindMenuTemplate(ULONG id)
{
    return FindById(ActiveResources().pMenus, ActiveResources().cMenus, id);
}

const ACCELTABLE* FindAccelTable(ULONG id)
{
    return FindById(ActiveResources().pAccelTables, ActiveResources().cAccelTables, id);
}

const ICONRESOURCE* FindIcon(ULONG id)
{
    return FindById(ActiveResources().pIcons, ActiveResources().cIcons, id);
}

const HELPTABLERESOURCE* FindHelpTable(ULONG id)
{
    return FindById(ActiveResources().pHelpTables, ActiveResources().cHelpTables, id);
}

const HELPSUBTABLERESOURCE* FindHelpSubTable(ULONG id)
{
    return FindById(ActiveResources().pHelpSubTables, ActiveResources().cHelpSubTables, id);
}

void pmtest::UseResources(const RESOURCES* resources)
{
    // Only the pointer is kept, so the set must outlive its use; null brings ProgramResources
    // back.
    Override = resources;
}
