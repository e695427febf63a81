#pragma once
// Files: DosOpen, DosRead, DosWrite, DosClose and the replacing of a file on
// POSIX descriptors, with POSIX failures read as file service results
// (DosFileErrors.h). Seams: named calls can be made to fail.
//
// The open files behind HFILE handles. A handle is a slot number plus one, so
// 0 is never a valid handle and a stale handle never reaches another file's
// descriptor by accident of numbering.

#include "platform/pmtypes.h"

HFILE AddDosFile(int fd);      // 0 when the table cannot grow
int DosFileDescriptor(HFILE);  // -1 for a handle that is not open
int RemoveDosFile(HFILE);      // the descriptor, or -1; the slot is free again
