#pragma once
// Colours people can read: the contrast of text on its background as the
// accessibility guidelines measure it (1 to 21), and a background darkened
// (or lightened, for dark text) until its text reaches a contrast.

#include <QColor>

double ContrastRatio(const QColor& a, const QColor& b);
// `share` of the way from one colour to the other (0 to 1).
QColor MixColours(const QColor& from, const QColor& to, double share);
// The background itself when the text on it already reaches `ratio`.
QColor LegibleBackground(const QColor& background, const QColor& text, double ratio = 4.5);
