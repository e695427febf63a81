/*
 * Finds dialogs, menus, accelerator tables, icons and help tables by id in ProgramResources. Each
 * search is linear and returns a pointer into the program's own data, which the caller must not
 * free, or null when the id is absent. Where an id occurs twice, the first entry wins.
 */
#include "platform/pmres.h"

namespace {

template <typename T>
const T* FindById(const T* table, ULONG count, ULONG id)
{
    // A null table holds nothing, whatever its count says.
    if (!table)
        return nullptr;
    for (ULONG i = 0; i < count; ++i) {
        if (table[i].id == id)
            return &table[i];
    }
    return nullptr;
}

}  // namespace

const DLGTEMPLATE* FindDialogTemplate(ULONG id)
{
    const RESOURCES& r = ProgramResources;
    if (!r.ppDialogs)
        return nullptr;
    // Dialogs are listed through pointers, so FindById does not fit; null entries are skipped.
    for (ULONG i = 0; i < r.cDialogs; ++i) {
        if (r.ppDialogs[i] && r.ppDialogs[i]->id == id)
            return r.ppDialogs[i];
    }
    return nullptr;
}

const MENUTEMPLATE* FindMenuTemplate(ULONG id)
{
    return FindById(ProgramResources.pMenus, ProgramResources.cMenus, id);
}

const ACCELTABLE* FindAccelTable(ULONG id)
{
    return FindById(ProgramResources.pAccelTables, ProgramResources.cAccelTables, id);
}

const ICONRESOURCE* FindIcon(ULONG id)
{
    return FindById(ProgramResources.pIcons, ProgramResources.cIcons, id);
}

const HELPTABLERESOURCE* FindHelpTable(ULONG id)
{
    return FindById(ProgramResources.pHelpTables, ProgramResources.cHelpTables, id);
}

const HELPSUBTABLERESOURCE* FindHelpSubTable(ULONG id)
{
    return FindById(ProgramResources.pHelpSubTables, ProgramResources.cHelpSubTables, id);
}
