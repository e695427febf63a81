/*
 * Opens, reads, writes and closes files through HFILE handles backed by POSIX descriptors. DosOpen
 * settles whether to open, truncate or create, accepts only regular files, and stores the
 * descriptor in the handle table as its last step; the other calls look it up there, and DosClose
 * takes it out. Output values are zeroed before the work starts, so a failed open leaves no handle
 * behind, and a failed transfer still reports the bytes it moved.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/dos/Dos.h"
#include "platform/dos/DosFileErrors.h"
#include "platform/pmdos.h"
#include "platform/pmtest.h"

namespace {

// One read or write call moves at most this much, well inside ssize_t.
constexpr size_t MaxChunk = size_t{1} << 30;

// Bounds the create/open race: a file that keeps appearing and vanishing
// between the two attempts ends the loop with a failure.
constexpr int MaxOpenAttempts = 16;

// Only the low three bits choose the access; the rest of the mode is ignored. O_RDONLY is 0 on
// Linux, so an unknown mode has to be reported as a negative value, which DosOpen rejects.
int AccessFlags(ULONG fsOpenMode)
{
    switch (fsOpenMode & 0x0007) {
    case OPEN_ACCESS_READONLY:
        return O_RDONLY;
    case OPEN_ACCESS_WRITEONLY:
        return O_WRONLY;
    case OPEN_ACCESS_READWRITE:
        return O_RDWR;
    default:
        return -1;
    }
}

}  // namespace

APIRET DosOpen(PCSZ pszFileName, HFILE* phf, ULONG* pulAction, ULONG, ULONG, ULONG fsOpenFlags,
               ULONG fsOpenMode, PVOID)
{
    if (!pszFileName || !phf || !pulAction)
        return ERROR_INVALID_PARAMETER;
    *phf = 0;
    *pulAction = 0;
    // The low four bits say what to do with an existing file, the next four with a missing one:
    // 0x12 splits into 0x02 and 0x10.
    const ULONG ifExists = fsOpenFlags & 0x000F;
    const ULONG ifNew = fsOpenFlags & 0x00F0;
    const int access = AccessFlags(fsOpenMode);
    // Failing in both cases is refused as well, as such a call could never open anything.
    if (ifExists > OPEN_ACTION_REPLACE_IF_EXISTS || (ifNew != OPEN_ACTION_FAIL_IF_NEW && ifNew != OPEN_ACTION_CREATE_IF_NEW)
        || (ifExists == OPEN_ACTION_FAIL_IF_EXISTS && ifNew == OPEN_ACTION_FAIL_IF_NEW) || access < 0)
        return ERROR_INVALID_PARAMETER;
    if (pmtest::ShouldFail("DosOpen"))
        return ERROR_OPEN_FAILED;

    // Non-blocking only while opening, so that a pipe's name cannot hang us
    // before it is turned away below.
    const int flags = access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    int fd = -1;
    ULONG action = 0;
    // Each pass tries the existing file first, then an exclusive create. If the file is missing at
    // the first step but there at the second, another process made it in between, and the next
    // pass opens it. Interrupted calls also use up a pass.
    for (int attempt = 0; fd < 0 && attempt < MaxOpenAttempts; ++attempt) {
        if (ifExists != OPEN_ACTION_FAIL_IF_EXISTS) {
            const bool replace = ifExists == OPEN_ACTION_REPLACE_IF_EXISTS;
            fd = open(pszFileName, flags | (replace ? O_TRUNC : 0));
            if (fd >= 0) {
                action = replace ? FILE_TRUNCATED : FILE_EXISTED;
                break;
            }
            if (errno == EINTR)
                continue;
            // Only a missing file that may be created goes on to the create below.
            if (errno != ENOENT || ifNew == OPEN_ACTION_FAIL_IF_NEW)
                return DosErrorFromErrno(errno, DosFileStep::Open);
        }
        // O_EXCL makes the create fail if the name exists, so FILE_CREATED is reported only for a
        // file this call made.
        fd = open(pszFileName, flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            action = FILE_CREATED;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EEXIST)
            return DosErrorFromErrno(errno, DosFileStep::Create);
        if (ifExists == OPEN_ACTION_FAIL_IF_EXISTS)
            return ERROR_OPEN_FAILED;
    }
    if (fd < 0)
        return ERROR_OPEN_FAILED;

    struct stat st;
    if (fstat(fd, &st) != 0) {
        // Saved first, because close() may overwrite errno.
        const int err = errno;
        close(fd);
        return DosErrorFromErrno(err, DosFileStep::Open);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return ERROR_ACCESS_DENIED;
    }
    // Later reads and writes expect a blocking descriptor, so only O_NONBLOCK is cleared and the
    // other status flags stay.
    const int fl = fcntl(fd, F_GETFL);
    if (fl == -1 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1) {
        close(fd);
        return ERROR_OPEN_FAILED;
    }
    // Once the table holds the descriptor, DosClose is what closes it; until then each failure
    // path here must close it itself.
    const HFILE hf = AddDosFile(fd);
    if (hf == 0) {
        close(fd);
        return ERROR_TOO_MANY_OPEN_FILES;
    }
    *phf = hf;
    *pulAction = action;
    return NO_ERROR;
}

APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, ULONG* pcbActual)
{
    if (!pcbActual)
        return ERROR_INVALID_PARAMETER;
    *pcbActual = 0;
    if (!pBuffer && cbRead != 0)
        return ERROR_INVALID_PARAMETER;
    const int fd = DosFileDescriptor(hFile);
    if (fd < 0)
        return ERROR_INVALID_HANDLE;
    if (pmtest::ShouldFail("DosRead"))
        return ERROR_READ_FAULT;
    auto* out = static_cast<char*>(pBuffer);
    size_t done = 0;
    // Loops until the request is filled, since read() may return less. End of file is no error:
    // asking for 100 bytes with 30 left gives NO_ERROR and a count of 30, and a further read gives
    // 0.
    while (done < cbRead) {
        const ssize_t n = read(fd, out + done, std::min<size_t>(cbRead - done, MaxChunk));
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            *pcbActual = static_cast<ULONG>(done);
            return DosErrorFromErrno(errno, DosFileStep::Read);
        }
    }
    *pcbActual = static_cast<ULONG>(done);
    return NO_ERROR;
}

APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, ULONG* pcbActual)
{
    if (!pcbActual)
        return ERROR_INVALID_PARAMETER;
    *pcbActual = 0;
    if (!pBuffer && cbWrite != 0)
        return ERROR_INVALID_PARAMETER;
    const int fd = DosFileDescriptor(hFile);
    if (fd < 0)
        return ERROR_INVALID_HANDLE;
    if (pmtest::ShouldFail("DosWrite"))
        return ERROR_WRITE_FAULT;
    const auto* in = static_cast<const char*>(pBuffer);
    size_t done = 0;
    // As in DosRead, an interrupted call is repeated without losing count, and an error after some
    // progress still reports the bytes already written.
    while (done < cbWrite) {
        const ssize_t n = write(fd, in + done, std::min<size_t>(cbWrite - done, MaxChunk));
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        *pcbActual = static_cast<ULONG>(done);
        // A write that moves nothing without an error would loop for ever.
        return n == 0 ? ERROR_WRITE_FAULT : DosErrorFromErrno(errno, DosFileStep::Write);
    }
    *pcbActual = static_cast<ULONG>(done);
    return NO_ERROR;
}

APIRET DosClose(HFILE hFile)
{
    // The slot is freed before close(), so the handle is invalid afterwards even if closing
    // reports an error.
    const int fd = RemoveDosFile(hFile);
    if (fd < 0)
        return ERROR_INVALID_HANDLE;
    // The descriptor is gone whatever close() says; EINTR must not retry.
    if (close(fd) != 0 && errno != EINTR)
        return DosErrorFromErrno(errno, DosFileStep::Write);
    return NO_ERROR;
}
