/*
 * Defines the resolved path of the current profile, empty at start.
 */
#include "profile/ProfileFile.h"

CHAR CurrentFileTarget[ProfilePathSize];
