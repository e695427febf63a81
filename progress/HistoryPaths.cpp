/*
 * Derives the history file's name from the profile's, either in the same folder or in the user's
 * data folder. These functions only build names and neither create nor open a history.
 */
#include <cstring>
#include <strings.h>

#include "progress/progress.h"

namespace {

constexpr char ProfileExtension[] = ".prf";
constexpr char HistoryExtension[] = ".history";

// The name without a ".prf" at its end (in any case).
std::string WithoutExtension(const std::string& name)
{
    const size_t n = sizeof(ProfileExtension) - 1;
    // The name must be longer than the extension, so a bare ".prf" stays whole; "Ann.PRF" becomes
    // "Ann".
    if (name.size() > n && strcasecmp(name.c_str() + name.size() - n, ProfileExtension) == 0)
        return name.substr(0, name.size() - n);
    return name;
}

}  // namespace

BOOL HistoryBesideProfile(PCSZ profileName, std::string& historyName)
{
    if (!profileName || !*profileName)
        return FALSE;
    historyName = WithoutExtension(profileName) + HistoryExtension;
    return TRUE;
}

BOOL HistoryInDataFolder(PCSZ profileName, std::string& historyName)
{
    if (!profileName || !*profileName)
        return FALSE;
    const char* slash = std::strrchr(profileName, '/');
    const std::string base = WithoutExtension(slash ? slash + 1 : profileName);
    // A profile name that ends in a slash leaves no base name.
    if (base.empty())
        return FALSE;
    CHAR folder[CCHMAXPATH * 4];
    if (DosQueryAppDataPath(folder, sizeof(folder)) != NO_ERROR)
        return FALSE;
    // No slash is put between the two, so the folder must already end with one.
    historyName = std::string(folder) + base + HistoryExtension;
    return TRUE;
}
