#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/pmtest.h"

namespace pmtest {

// Every write and the close are checked; what a failed write left of a
// regular file is removed, while a device or a pipe is left as it is.
bool WriteWholeFile(const char* path, const void* data, size_t size, std::string* why)
{
    const auto fail = [why](int err) {
        if (why)
            *why = std::strerror(err);
        return false;
    };
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return fail(errno);
    struct stat st {};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    int err = 0;
    while (done < size && err == 0) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0)
            err = EIO;
        else if (errno != EINTR)
            err = errno;
    }
    if (err == 0 && regular && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && errno != EINTR && err == 0)
        err = errno;
    if (err == 0)
        return true;
    if (regular)
        unlink(path);
    return fail(err);
}

}  // namespace pmtest
