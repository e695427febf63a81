#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/dos/DosFileErrors.h"
#include "platform/dos/DosPathInfo.h"
#include "platform/pmdos.h"
#include "platform/pmtest.h"

namespace {

constexpr int MaxTempAttempts = 100;
constexpr size_t MaxTempBaseLength = 200;  // keeps the temporary name under NAME_MAX
constexpr size_t CopyChunk = 64 * 1024;
// Beyond this much after the record, a file is written in place rather than
// copied whole into its replacement.
constexpr off_t MaxCopiedTail = 64 * 1024;

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// The temporary file is removed unless the rename has consumed it.
struct TempFile {
    std::string name;
    Descriptor file;
    bool keep = false;
    ~TempFile()
    {
        if (!name.empty() && !keep) {
            if (file.fd >= 0) {
                close(file.fd);
                file.fd = -1;
            }
            unlink(name.c_str());
        }
    }
};

APIRET WriteAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0)
            return ERROR_WRITE_FAULT;
        else if (errno != EINTR)
            return DosErrorFromErrno(errno, DosFileStep::Write);
    }
    return NO_ERROR;
}

// Copies everything of `from` beyond `offset` to the end of `to`.
APIRET CopyTail(int from, off_t offset, int to)
{
    std::string buffer(CopyChunk, '\0');
    for (;;) {
        const ssize_t n = pread(from, buffer.data(), buffer.size(), offset);
        if (n == 0)
            return NO_ERROR;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return ERROR_READ_FAULT;
        }
        if (APIRET rc = WriteAll(to, buffer.data(), static_cast<size_t>(n)); rc != NO_ERROR)
            return rc;
        offset += n;
    }
}

std::string RandomSuffix()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char text[20];
    snprintf(text, sizeof text, "%012llx", static_cast<unsigned long long>(generator() & 0xFFFFFFFFFFFFULL));
    return text;
}

// Writes the whole buffer at the start of the open file without truncating
// it, so that its tail, links, owner and permissions all stay.
APIRET WriteInPlace(int fd, const char* data, size_t size)
{
    if (pmtest::ShouldFail("DosReplaceFile"))
        return ERROR_WRITE_FAULT;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0)
            return ERROR_WRITE_FAULT;
        else if (errno != EINTR)
            return DosErrorFromErrno(errno, DosFileStep::Write);
    }
    if (fsync(fd) != 0)
        return DosErrorFromErrno(errno, DosFileStep::Write);
    return NO_ERROR;
}

// A new file whose temporary name would be too long is created under its
// own name, and removed again unless all of it was written.
APIRET CreateDirectly(const std::string& target, const char* data, size_t size)
{
    Descriptor file;
    file.fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (file.fd < 0)
        return DosErrorFromErrno(errno, DosFileStep::Create);
    APIRET rc = pmtest::ShouldFail("DosReplaceFile") ? ERROR_WRITE_FAULT : WriteAll(file.fd, data, size);
    if (rc == NO_ERROR && fsync(file.fd) != 0)
        rc = DosErrorFromErrno(errno, DosFileStep::Write);
    const int fd = file.fd;
    file.fd = -1;
    if (close(fd) != 0 && errno != EINTR && rc == NO_ERROR)
        rc = ERROR_WRITE_FAULT;
    if (rc != NO_ERROR)
        unlink(target.c_str());
    return rc;
}

// The replacement through a new file and a rename is safe only where it
// changes nothing but the bytes: the user owns the file, no other name links
// to it, and its tail is small enough to copy.
bool ReplacementKeepsTheFile(const struct stat& st, ULONG cb)
{
    return st.st_uid == geteuid() && st.st_nlink == 1 && st.st_size <= static_cast<off_t>(cb) + MaxCopiedTail;
}

// Failures of the folder rather than of the writing: the file itself may
// still be written where it is.
bool FolderRefused(int err)
{
    return err == EACCES || err == EPERM || err == ENAMETOOLONG || err == EBUSY || err == EXDEV;
}

// A full disk has no room for the temporary file, while the old file's own
// blocks take the new bytes.
bool NoRoom(int err)
{
    return err == ENOSPC || err == EDQUOT;
}

// An append-only folder takes a new file but neither the rename over the old
// one nor the removal of a temporary file.
bool AppendOnlyFolder(const std::string& folder)
{
    Descriptor dir;
    dir.fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    return dir.fd >= 0 && ioctl(dir.fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL);
}

}  // namespace

APIRET DosReplaceFile(PCSZ pszFileName, const void* pBuffer, ULONG cb)
{
    if (!pszFileName || !*pszFileName || (!pBuffer && cb != 0))
        return ERROR_INVALID_PARAMETER;
    std::string target;
    if (const APIRET rc = ResolveFileName(pszFileName, target); rc != NO_ERROR)
        return rc;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty())
        return ERROR_ACCESS_DENIED;
    const char* data = static_cast<const char*>(pBuffer);

    // The old file is opened for writing too, so that a file the user may
    // not change is not replaced behind its permissions.
    Descriptor old;
    struct stat oldStat {};
    old.fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (old.fd < 0 && errno != ENOENT)
        return DosErrorFromErrno(errno, DosFileStep::Open);
    if (old.fd >= 0) {
        if (fstat(old.fd, &oldStat) != 0)
            return ERROR_READ_FAULT;
        if (!S_ISREG(oldStat.st_mode))
            return ERROR_ACCESS_DENIED;
        if (!ReplacementKeepsTheFile(oldStat, cb) || AppendOnlyFolder(folder))
            return WriteInPlace(old.fd, data, cb);
    } else if (AppendOnlyFolder(folder)) {
        return CreateDirectly(target, data, cb);
    }

    TempFile temp;
    const std::string prefix = folder + "/." + base.substr(0, MaxTempBaseLength) + ".";
    // A new file gets the permissions any newly created file gets (0666 less
    // the umask); an old file's own are put on below.
    const mode_t createMode = old.fd >= 0 ? 0600 : 0666;
    for (int attempt = 0; temp.file.fd < 0 && attempt < MaxTempAttempts; ++attempt) {
        const std::string name = prefix + RandomSuffix();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, createMode);
        if (fd >= 0) {
            temp.name = name;
            temp.file.fd = fd;
        } else if (old.fd >= 0 && (FolderRefused(errno) || NoRoom(errno))) {
            return WriteInPlace(old.fd, data, cb);
        } else if (old.fd < 0 && errno == ENAMETOOLONG) {
            return CreateDirectly(target, data, cb);
        } else if (errno != EEXIST && errno != EINTR) {
            return DosErrorFromErrno(errno, DosFileStep::Create);
        }
    }
    if (temp.file.fd < 0)
        return ERROR_WRITE_FAULT;

    // Where the temporary file finds no room, it goes and the old file takes
    // the bytes in place.
    const auto inPlaceIfNoRoom = [&](APIRET rc) {
        if (old.fd < 0 || !NoRoom(errno))
            return rc;
        close(temp.file.fd);
        temp.file.fd = -1;
        unlink(temp.name.c_str());
        temp.name.clear();
        return WriteInPlace(old.fd, data, cb);
    };
    if (APIRET rc = WriteAll(temp.file.fd, data, cb); rc != NO_ERROR)
        return inPlaceIfNoRoom(rc);
    if (pmtest::ShouldFail("DosReplaceFile"))
        return ERROR_WRITE_FAULT;
    if (old.fd >= 0) {
        if (APIRET rc = CopyTail(old.fd, static_cast<off_t>(cb), temp.file.fd); rc != NO_ERROR)
            return inPlaceIfNoRoom(rc);
        // The user owns the file, so its group and permission bits can be kept.
        static_cast<void>(fchown(temp.file.fd, oldStat.st_uid, oldStat.st_gid) == 0);
        if (fchmod(temp.file.fd, oldStat.st_mode & 07777) != 0)
            return ERROR_ACCESS_DENIED;
    }
    if (fsync(temp.file.fd) != 0)
        return inPlaceIfNoRoom(DosErrorFromErrno(errno, DosFileStep::Write));
    const int fd = temp.file.fd;
    temp.file.fd = -1;
    if (close(fd) != 0 && errno != EINTR)
        return inPlaceIfNoRoom(ERROR_WRITE_FAULT);
    if (rename(temp.name.c_str(), target.c_str()) != 0) {
        const int err = errno;
        if (old.fd >= 0 && FolderRefused(err))
            return WriteInPlace(old.fd, data, cb);
        return DosErrorFromErrno(err, DosFileStep::Write);
    }
    temp.keep = true;

    // Makes the rename itself durable; the replacement has happened either way.
    Descriptor dir;
    dir.fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0)
        fsync(dir.fd);
    return NO_ERROR;
}
