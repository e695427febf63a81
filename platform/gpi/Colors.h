#pragma once
#include <QColor>
#include "platform/pmtypes.h"

// The fixed colour table behind the CLR_ indices. CLR_DEFAULT, CLR_TRUE and
// CLR_FALSE are folded into the colours they stand for, so a journal names the
// colour that was really used.
bool IsKnownColor(LONG color);
LONG NormalColor(LONG color);        // CLR_DEFAULT -> CLR_NEUTRAL, ...
QColor ColorValue(LONG color);       // black for an unknown index
const char* ColorName(LONG color);   // "CLR_RED"; "CLR_?" for an unknown index
