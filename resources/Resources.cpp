/*
 * Gathers the program's resource tables into the single ProgramResources value, each table paired
 * with its number of entries. The dialog table is built here from the templates' addresses; the
 * other tables are defined elsewhere and bring their own counts.
 */
#include "resources/dialogs.h"
#include "resources/tables.h"

namespace {

// A dialog is in ProgramResources only if it is listed here. The entries are not in number order,
// so a position tells nothing about the id.
const DLGTEMPLATE* const DialogTable[] = {
    &Dialog100,
    &Dialog1400,
    &Dialog3000,
    &Dialog4200,
    &Dialog4300,
    &Dialog200,
    &Dialog300,
    &Dialog400,
    &Dialog500,
    &Dialog600,
    &Dialog700,
    &Dialog800,
    &Dialog900,
    &Dialog1000,
    &Dialog1100,
    &Dialog1200,
    &Dialog1500,
    &Dialog1600,
    &Dialog1700,
    &Dialog1800,
    &Dialog1900,
    &Dialog2000,
    &Dialog2100,
    &Dialog2200,
    &Dialog2300,
    &Dialog2400,
    &Dialog2500,
    &Dialog2800,
    &Dialog2900,
    &Dialog3200,
    &Dialog3300,
    &Dialog3400,
    &Dialog3500,
};

}  // namespace

// Initialised before main runs; nothing reads it during static initialisation.
const RESOURCES ProgramResources = {
    DialogTable, sizeof(DialogTable) / sizeof(DialogTable[0]),
    MenuTable, MenuCount,
    AccelTables, AccelTableCount,
    StringTable, StringCount,
    MessageTable, MessageCount,
    HelpTables, HelpTableCount,
    HelpSubTables, HelpSubTableCount,
    IconTable, IconCount,
};
