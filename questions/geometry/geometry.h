#pragma once
// The geometry questions: their drawers and the state records tests may set.

#include "platform/pmtypes.h"
