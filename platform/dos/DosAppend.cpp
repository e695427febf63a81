/*
 * Appends one record to a file that several writers may share. DosAppendRecord opens or creates
 * the file, takes an exclusive flock, reads the size, then writes header and record from one
 * buffer and flushes them. The lock is not released by hand: it goes when the Descriptor closes
 * the file on return.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/dos/DosFileErrors.h"
#include "platform/pmdos.h"
#include "platform/pmtest.h"

namespace {

// Bounds the waits for a lock or a write that a signal interrupts.
constexpr int MaxInterruptions = 64;

// Sole owner of a descriptor. Copying is deleted because a second owner would close the same
// number again, perhaps after it had been given to another file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

bool Lock(int fd)
{
    for (int i = 0; i < MaxInterruptions; i++) {
        if (flock(fd, LOCK_EX) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
    return false;
}

// Whether the file's last byte is a line feed; an empty file counts as one.
bool EndsWithLine(int fd, off_t size)
{
    if (size == 0)
        return true;
    char last = 0;
    return pread(fd, &last, 1, size - 1) == 1 && last == '\n';
}

// A short write resumes where it stopped: if 4 of 10 bytes go out, the next call offers the other
// 6. Short and interrupted writes alike use up the passes, and running out of them is a write
// fault.
APIRET WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    for (int i = 0; done < bytes.size() && i < MaxInterruptions; i++) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            return DosErrorFromErrno(errno, DosFileStep::Write);
    }
    return done == bytes.size() ? NO_ERROR : ERROR_WRITE_FAULT;
}

}  // namespace

APIRET DosAppendRecord(PCSZ pszFileName, PCSZ pszHeader, const void* pBuffer, ULONG cb)
{
    if (!pszFileName || (!pBuffer && cb != 0))
        return ERROR_INVALID_PARAMETER;
    if (pmtest::ShouldFail("DosAppendRecord"))
        return ERROR_WRITE_FAULT;
    // O_NONBLOCK keeps the open from waiting on a pipe; whatever opens but is no regular file is
    // turned away by the fstat check.
    const Descriptor file(open(pszFileName, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (file.fd < 0)
        return DosErrorFromErrno(errno, DosFileStep::Create);
    struct stat st;
    if (fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return ERROR_ACCESS_DENIED;
    if (!Lock(file.fd))
        return ERROR_WRITE_FAULT;
    // The size is read under the lock, so no other writer is between it and the write.
    if (fstat(file.fd, &st) != 0)
        return ERROR_WRITE_FAULT;
    std::string bytes;
    if (st.st_size == 0 && pszHeader)
        bytes = pszHeader;
    else if (!EndsWithLine(file.fd, st.st_size))
        bytes = "\n";
    bytes.append(static_cast<const char*>(pBuffer), cb);
    const APIRET written = WriteAll(file.fd, bytes);
    if (written != NO_ERROR)
        return written;
    // The bytes are already in the file here; a failure means they may not have reached the disk.
    return fsync(file.fd) == 0 ? NO_ERROR : ERROR_WRITE_FAULT;
}
