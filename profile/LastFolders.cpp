#include <string>

#include "profile/ProfileFile.h"
#include "profile/profile.h"

std::string LastFolder(PCSZ key)
{
    CHAR folder[ProfilePathSize] = "";
    PrfQueryProfileString(HINI_USERPROFILE, PRF_FOLDERS, key, "", folder, sizeof(folder));
    return folder;
}

// A settings file that cannot be written only means the next dialog starts
// elsewhere; nobody is told.
void RememberFolder(PCSZ key, PCSZ fileName)
{
    PrfWriteProfileString(HINI_USERPROFILE, PRF_FOLDERS, key, FolderOfFile(fileName).c_str());
}
