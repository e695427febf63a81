#pragma once
#include <QFont>
#include "platform/pmtypes.h"

// Face names as the program spells them ("Courier Bold", "Tms Rmn", "Helv")
// matched to installed faces. Every font is built the same way (pixel size,
// no hinting) so that measuring and drawing give the same numbers everywhere.

// The default font of every presentation space (set 0): DejaVu Sans at 13 px,
// times `scale` where it follows the desktop's text size (FontScale.h).
constexpr int DefaultFontPixelSize = 13;
QFont DefaultFont(double scale = 1);
// The font of dialogs and their controls: DejaVu Sans at 9 points, grown
// with the desktop's text size.
QFont DialogFont();

struct FontMatch {
    QFont font;
    bool exact = false;  // false: the face name was unknown and a default face stands in
};

// fsSelection takes FATTR_SEL_ bits; "Bold" or "Italic" at the end of the face
// name select the same as those bits.
FontMatch MatchFace(const char* faceName, USHORT fsSelection, double pixelSize);

// The face actually used, "Liberation Mono Bold", as the journal names it.
QString FaceName(const QFont& font);
