#pragma once
// The geometry questions: their drawers and the state records tests may set.

#include "platform/pmtypes.h"

// The formula questions (kinds 3201-3205, 3301-3305, 3401-3408, 3501-3506):
// fixed texts, nothing random, so the drawer keeps no state.
LONG DrawFormulas(HPS hps);
