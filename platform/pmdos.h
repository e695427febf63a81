#pragma once
// File and system services.

#include "platform/pmtypes.h"

#define NO_ERROR 0
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_OPEN_FAILED 110
#define ERROR_DISK_FULL 112
#define ERROR_INVALID_PARAMETER 87
#define ERROR_TOO_MANY_OPEN_FILES 4
#define ERROR_FILENAME_EXCED_RANGE 206

#define CCHMAXPATH 260

// DosOpen open flags (fsOpenFlags).
#define OPEN_ACTION_FAIL_IF_EXISTS 0x0000
#define OPEN_ACTION_OPEN_IF_EXISTS 0x0001
#define OPEN_ACTION_REPLACE_IF_EXISTS 0x0002
#define OPEN_ACTION_FAIL_IF_NEW 0x0000
#define OPEN_ACTION_CREATE_IF_NEW 0x0010

// DosOpen open mode (fsOpenMode).
#define OPEN_ACCESS_READONLY 0x0000
#define OPEN_ACCESS_WRITEONLY 0x0001
#define OPEN_ACCESS_READWRITE 0x0002
#define OPEN_SHARE_DENYNONE 0x0040

// Action taken.
#define FILE_EXISTED 0x0001
#define FILE_CREATED 0x0002
#define FILE_TRUNCATED 0x0003

#define FILE_NORMAL 0x0000

APIRET DosOpen(PCSZ pszFileName, HFILE* phf, ULONG* pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PVOID peaop2);
APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, ULONG* pcbActual);
APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, ULONG* pcbActual);
APIRET DosClose(HFILE hFile);

// Notes on the file services above. Only regular files open; a folder, a
// device or a pipe fails with ERROR_ACCESS_DENIED. Sharing modes are accepted
// and not enforced. cbFile and ulAttribute are not used: a created file
// starts empty. DosRead fills the buffer until cbRead bytes or the end of the
// file; DosWrite writes everything or reports why not (ERROR_DISK_FULL,
// ERROR_ACCESS_DENIED, ERROR_WRITE_FAULT), with the count written so far.

// Writes cb bytes at the start of a file, keeping whatever it held beyond
// them. Where it changes nothing else (the user owns the file, no other name
// links to it, the tail is at most 64 KiB, the folder takes a new file) this
// is one step: the image and the tail go to a temporary file in the same
// folder, flushed to the disk, with the old file's permissions (a new file
// gets those of a newly created one), renamed over the old file; on failure
// the old file is untouched and the temporary file removed. Elsewhere the
// bytes are written over the old file's first cb bytes in place, which keeps
// its links, owner and permissions. A new file whose temporary name would be
// too long is created directly and removed again if the write fails. A
// symbolic link keeps pointing at the file it named. An old file that this
// user may not both read and write is not written (ERROR_ACCESS_DENIED).
// Failures: ERROR_DISK_FULL (also beyond the file size limit),
// ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND, ERROR_READ_FAULT (the old file
// could not be read), ERROR_OPEN_FAILED or ERROR_WRITE_FAULT. A forced
// failure (pmtest) strikes after the temporary file has been written, or
// before anything is written in place.
APIRET DosReplaceFile(PCSZ pszFileName, const void* pBuffer, ULONG cb);

// Appends one record (cb bytes, a whole line ending in a line feed) to a
// file, creating it with pszHeader (a line, or null) first when it is new or
// empty. The file is locked while it is written, so two programs appending to
// it do not interleave; a last line torn by an earlier crash gets its line
// feed first, so the new record starts a line of its own. The record is
// written with one call and synced to the disk before the call returns.
// Failures: ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND, ERROR_DISK_FULL,
// ERROR_OPEN_FAILED, ERROR_WRITE_FAULT; on failure the file holds at most
// a torn line more than before.
APIRET DosAppendRecord(PCSZ pszFileName, PCSZ pszHeader, const void* pBuffer, ULONG cb);

// The user's data folder of the program ($XDG_DATA_HOME/quizzle, else
// ~/.local/share/quizzle), created when it is missing, and its name with a
// trailing slash in pszPath; ERROR_PATH_NOT_FOUND when it cannot be made,
// ERROR_FILENAME_EXCED_RANGE when it does not fit.
APIRET DosQueryAppDataPath(PSZ pszPath, ULONG cbPath);
// The full name of a data file shipped with the program (pszName relative,
// such as "presets/year-1.prf"): beside the program, else in the installed
// share/quizzle folder. ERROR_OPEN_FAILED when neither holds it.
APIRET DosQueryProgramFile(PCSZ pszName, PSZ pszPath, ULONG cbPath);

// Process.
#define EXLST_ADD 1
#define EXLST_REMOVE 2
#define EXLST_EXIT 3
#define EXIT_PROCESS 1

typedef void (*PFNEXITLIST)(ULONG ulTermCode);

APIRET DosBeep(ULONG freq, ULONG dur);
// Routines added with EXLST_ADD run once, at the latest when the process ends.
APIRET DosExitList(ULONG ordercode, PFNEXITLIST pfn);
[[noreturn]] void DosExit(ULONG action, ULONG result);
