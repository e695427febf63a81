#pragma once
#include <QColor>
#include "platform/pmtypes.h"
#include "platform/win/HighContrast.h"

// The fixed colour table behind the CLR_ indices. CLR_DEFAULT, CLR_TRUE and
// CLR_FALSE are folded into the colours they stand for, so a journal names the
// colour that was really used.
bool IsKnownColor(LONG color);
LONG NormalColor(LONG color);        // CLR_DEFAULT -> CLR_NEUTRAL, ...
QColor ColorValue(LONG color);       // black for an unknown index
const char* ColorName(LONG color);   // "CLR_RED"; "CLR_?" for an unknown index

// The colour as a window shows it: the table's, or while high contrast is on
// its counterpart among the high-contrast colours.
QColor WindowColorValue(LONG color);
// White and the background become the background, black and neutral the
// ink, pale grey (the colour of panels that text stands on) a shade of the
// background that the ink still reads on, and every other colour moves
// toward the ink until it reaches HighContrastRatio against the background,
// so that red answers stay reddish and blue explanations bluish.
QColor ContrastingColor(LONG color, const ContrastColours& colours);
