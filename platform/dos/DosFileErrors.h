#pragma once
// How POSIX failures read as file service results.

#include <cerrno>

#include "platform/pmdos.h"

enum class DosFileStep { Open, Create, Read, Write };

inline APIRET DosErrorFromErrno(int err, DosFileStep step)
{
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBADF:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case ENOENT:
        // Opening an existing file that is not there fails to open; creating
        // one fails only when its folder is missing.
        return step == DosFileStep::Create ? ERROR_PATH_NOT_FOUND : ERROR_OPEN_FAILED;
    default:
        break;
    }
    switch (step) {
    case DosFileStep::Read:
        return ERROR_READ_FAULT;
    case DosFileStep::Write:
        return ERROR_WRITE_FAULT;
    default:
        return ERROR_OPEN_FAILED;
    }
}
