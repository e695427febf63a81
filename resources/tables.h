/*
 * Declares each resource table together with its count, because an array declared without a bound
 * has no sizeof outside its defining file. Those files include this header, which gives their
 * const tables external linkage.
 */
#pragma once
// The program's resource tables, gathered into ProgramResources.

#include "platform/pmres.h"

extern const STRINGRESOURCE StringTable[];
extern const ULONG StringCount;
extern const STRINGRESOURCE MessageTable[];
extern const ULONG MessageCount;
extern const MENUTEMPLATE MenuTable[];
extern const ULONG MenuCount;
extern const ACCELTABLE AccelTables[];
extern const ULONG AccelTableCount;
extern const HELPTABLERESOURCE HelpTables[];
extern const ULONG HelpTableCount;
extern const HELPSUBTABLERESOURCE HelpSubTables[];
extern const ULONG HelpSubTableCount;
extern const ICONRESOURCE IconTable[];
extern const ULONG IconCount;
