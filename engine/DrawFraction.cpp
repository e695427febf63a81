#include <cstdio>
#include <cstring>

#include "engine/engine.h"

static LONG DrawNumber(HPS hps, LONG x, LONG y, LONG width, LONG value)
{
    CHAR text[16];
    const int length = std::snprintf(text, sizeof(text), "%*d", static_cast<int>(width), static_cast<int>(value));
    const POINTL at = {x, y};
    GpiCharStringAt(hps, &at, length, text);
    return length;
}

static LONG DigitCount(LONG value)
{
    CHAR text[16];
    return std::snprintf(text, sizeof(text), "%d", static_cast<int>(value));
}

// A whole number is drawn half a line up, between the numerator and the
// denominator of a fraction, so that mixed numbers read on one line.
void DrawFraction(Fraction fraction, HPS hps, POINTL* point)
{
    const LONG height = CharHeight;
    const LONG baseline = point->y;
    POINTL pen = *point;

    if (fraction.whole != 0 || fraction.numerator == 0) {
        DrawNumber(hps, point->x, baseline + height / 2, 0, fraction.whole);
        GpiQueryCurrentPosition(hps, &pen);
    }
    if (fraction.numerator == 0) {
        *point = {pen.x, baseline};
        return;
    }

    const LONG numeratorWidth = DigitCount(fraction.numerator);
    const LONG denominatorWidth = DigitCount(fraction.denominator);
    const LONG width = numeratorWidth > denominatorWidth ? numeratorWidth : denominatorWidth;
    DrawNumber(hps, pen.x, baseline + height, width, fraction.numerator);
    DrawNumber(hps, pen.x, baseline, width, fraction.denominator);
    GpiQueryCurrentPosition(hps, point);
    point->y = baseline;

    // The bar stands in the middle of the room between the top of the
    // denominator's tallest letter and the numerator's baseline, and is
    // thinner where that room is small, so that it touches neither.
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG digitTop = metrics.lMaxAscender;
    const LONG room = height - digitTop;
    const LONG barWidth = room - 2 >= 4 ? 4 : 2;
    const LONG barY = baseline + (digitTop + height) / 2;
    const POINTL barStart = {pen.x, barY};
    const POINTL barEnd = {point->x, barY};
    GpiBeginPath(hps, 1);
    GpiMove(hps, &barStart);
    GpiLine(hps, &barEnd);
    GpiEndPath(hps);
    GpiSetLineWidthGeom(hps, barWidth);
    GpiStrokePath(hps, 1, 0);
}
