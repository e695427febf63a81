#include "profile/ProfileFile.h"

CHAR CurrentFileTarget[ProfilePathSize];

BOOL ResolveProfileName(PCSZ name, PSZ target)
{
    return DosQueryPathInfo(name, FIL_QUERYFULLNAME, target, ProfilePathSize) == NO_ERROR;
}
