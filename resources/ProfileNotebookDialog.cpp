#include "resources/dialogs.h"

const DLGTEMPLATE Dialog1400 = {1400, "Student Profile", 15, 4, 276, 189, 0, 0, nullptr, 0, {}};
