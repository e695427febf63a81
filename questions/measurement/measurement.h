#pragma once
// The measurement questions: their drawers, the unit tables and the state
// records tests may set.

#include "platform/pmtypes.h"
