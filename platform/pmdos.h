#pragma once
// File and system services.

#include "platform/pmtypes.h"

#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_OPEN_FAILED 110
#define ERROR_BUFFER_OVERFLOW 111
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
// device or a pipe fails with ERROR_ACCESS_DENIED. A symbolic link as the
// last part of the name is not followed (ERROR_PATH_NOT_FOUND): a caller
// opens the name DosQueryPathInfo gave, so that a link put in its place
// later is not written through. Sharing modes are accepted
// and not enforced. cbFile and ulAttribute are not used: a created file
// starts empty. DosRead fills the buffer until cbRead bytes or the end of the
// file; DosWrite writes everything or reports why not (ERROR_DISK_FULL,
// ERROR_ACCESS_DENIED, ERROR_WRITE_FAULT), with the count written so far.

// Path information: FIL_QUERYFULLNAME puts the name of the file pszPathName
// stands for into pInfoBuf: symbolic links are followed to their end and the
// folder is made absolute without links; the last part may be a file that is
// not there yet. A link to nothing is ERROR_PATH_NOT_FOUND, as are too many
// links and a missing folder. In a sticky folder that everyone may write, a
// link owned by neither this user nor the folder's owner is not followed
// (ERROR_ACCESS_DENIED). A name that does not fit is ERROR_BUFFER_OVERFLOW.
// FIL_STANDARD fills a FILESTATUS3 for the file the name stands for, links
// followed the same way, without opening it (a pipe's name cannot block);
// ERROR_FILE_NOT_FOUND when there is none.
#define FIL_STANDARD 1
#define FIL_QUERYFULLNAME 5
#define FILE_DIRECTORY 0x0010
#define FILE_SPECIAL 0x0040  // a device, a pipe or a socket: no file to write
struct FILESTATUS3 {
    ULONG cbFile;
    ULONG attrFile;
};
APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

// Writes cb bytes at the start of a file, keeping whatever it held beyond
// them. Where it changes nothing else (the user owns the file, no other name
// links to it, the tail is at most 64 KiB, the folder takes a new file) this
// is one step: the image and the tail go to a temporary file in the same
// folder, flushed to the disk, with the old file's permissions (a new file
// gets those of a newly created one), renamed over the old file; on failure
// the old file is untouched and the temporary file removed. Elsewhere the
// bytes are written over the old file's first cb bytes in place, which keeps
// its links, owner and permissions. A new file whose temporary name would be
// too long is created directly and removed again if the write fails. Where
// the folder takes no rename or removal (append-only) the bytes go in place
// from the start, and where the disk has no room for a temporary file they
// go in place too. A symbolic link is followed as DosQueryPathInfo follows
// it and keeps pointing at the file it named; the file itself is opened
// without following a link. An old file that this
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
