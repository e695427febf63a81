#pragma once
#include <QRectF>

#include "platform/gpi/Gpi.h"

// Draws count bytes of UTF-8 from start on the baseline (world
// coordinates) in the space's current font and the given colour, clipped to
// a world rectangle when one is given; the current position ends at the end
// of the text.
LONG DrawString(PresentationSpace& ps, POINTL start, LONG count, PCSZ text, LONG color, const QRectF* clip);
