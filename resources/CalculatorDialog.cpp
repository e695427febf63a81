#include "resources/dialogs.h"

const DLGTEMPLATE Dialog3000 = {3000, "Fraction Calc", 64, 14, 130, 135, 0, 0, nullptr, 0, {}};
