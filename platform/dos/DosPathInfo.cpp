#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos/DosFileErrors.h"
#include "platform/dos/DosPathInfo.h"
#include "platform/pmdos.h"

namespace {

// As many links as the kernel follows in one name.
constexpr int MaxLinkHops = 40;

std::string FolderOf(const std::string& name)
{
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
}

std::string BaseOf(const std::string& name)
{
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// In a sticky folder that everyone may write, a link that neither this user
// nor the folder's owner made may have been put there to redirect a write.
bool LinkMayBeFollowed(const std::string& folder, const struct stat& link)
{
    struct stat dir {};
    if (stat(folder.c_str(), &dir) != 0)
        return false;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == dir.st_uid;
}

}  // namespace

APIRET ResolveFileName(PCSZ name, std::string& resolved)
{
    if (!name || !*name)
        return ERROR_INVALID_PARAMETER;
    std::string current = name;
    bool followed = false;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return DosErrorFromErrno(errno, DosFileStep::Open);
            // A link to nothing would make a file wherever it points.
            if (followed)
                return ERROR_PATH_NOT_FOUND;
            break;
        }
        if (!S_ISLNK(st.st_mode))
            break;
        if (hop == MaxLinkHops)
            return ERROR_PATH_NOT_FOUND;
        const std::string folder = FolderOf(current);
        if (!LinkMayBeFollowed(folder, st))
            return ERROR_ACCESS_DENIED;
        char target[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), target, sizeof target - 1);
        if (length <= 0)
            return ERROR_PATH_NOT_FOUND;
        target[length] = '\0';
        current = target[0] == '/' ? std::string(target) : folder + "/" + target;
        followed = true;
    }
    // The folder with its own links resolved; the last part stays as it is,
    // since it is no link (or not there yet).
    const std::string base = BaseOf(current);
    const bool lastIsAName = !base.empty() && base != "." && base != "..";
    char* real = realpath(lastIsAName ? FolderOf(current).c_str() : current.c_str(), nullptr);
    if (!real)
        return DosErrorFromErrno(errno == ENOENT ? ENOTDIR : errno, DosFileStep::Open);
    resolved = real;
    free(real);
    if (lastIsAName)
        resolved += (resolved == "/" ? "" : "/") + base;
    return NO_ERROR;
}

static APIRET QueryFileStatus(const std::string& resolved, FILESTATUS3& status)
{
    struct stat st {};
    if (lstat(resolved.c_str(), &st) != 0)
        return errno == ENOENT ? ERROR_FILE_NOT_FOUND : DosErrorFromErrno(errno, DosFileStep::Open);
    status.cbFile = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<ULONG>(st.st_size);
    status.attrFile = S_ISDIR(st.st_mode) ? FILE_DIRECTORY : S_ISREG(st.st_mode) ? FILE_NORMAL : FILE_SPECIAL;
    return NO_ERROR;
}

APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf)
{
    if ((ulInfoLevel != FIL_QUERYFULLNAME && ulInfoLevel != FIL_STANDARD) || !pInfoBuf || cbInfoBuf == 0)
        return ERROR_INVALID_PARAMETER;
    std::string resolved;
    if (const APIRET rc = ResolveFileName(pszPathName, resolved); rc != NO_ERROR)
        return rc;
    if (ulInfoLevel == FIL_STANDARD) {
        if (cbInfoBuf < sizeof(FILESTATUS3))
            return ERROR_BUFFER_OVERFLOW;
        return QueryFileStatus(resolved, *static_cast<FILESTATUS3*>(pInfoBuf));
    }
    if (resolved.size() >= cbInfoBuf)
        return ERROR_BUFFER_OVERFLOW;
    snprintf(static_cast<char*>(pInfoBuf), cbInfoBuf, "%s", resolved.c_str());
    return NO_ERROR;
}
