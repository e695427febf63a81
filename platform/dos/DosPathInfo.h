#pragma once
// The file a name stands for, shared by DosQueryPathInfo and DosReplaceFile.

#include <string>

#include "platform/pmtypes.h"

// The name with its symbolic links resolved (see DosQueryPathInfo).
APIRET ResolveFileName(PCSZ name, std::string& resolved);
