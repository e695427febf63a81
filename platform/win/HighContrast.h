#pragma once
// High contrast (SV_HIGHCONTRAST): while it is on, every window's drawing
// takes the high-contrast colours (gpi/Colors.h maps each colour index), and
// so do the notebook's tabs behind its top page. The toolkit's own controls
// keep the desktop's palette: its styles draw the frames of check boxes and
// fields in shades of the window colour, which vanish on black. It starts
// as the desktop asks, and the program switches it with WinSetSysValue.
//
// The desktop asks for it with a high-contrast GTK theme: GTK_THEME or the
// gtk-theme-name of the GTK 3 or 4 settings.ini in the user's configuration
// folder names a theme with "HighContrast" in it (GNOME's "HighContrast",
// black on white, and "HighContrastInverse", white on black). Qt 6.4 tells
// no contrast preference of its own, and its palettes cannot stand for one:
// the default palette's text is already 18 : 1 on its window.

#include <QColor>
#include <optional>

struct ContrastColours {
    QColor background;
    QColor ink;  // text and lines; at least 7 : 1 against the background
};

// The contrast every colour of a drawing reaches against the background.
constexpr double HighContrastRatio = 7;

// The colours while high contrast is on: the desktop's theme's where it has
// a high-contrast theme, else white on black.
std::optional<ContrastColours> HighContrastColours();
// Switches it and has every window painted again.
void SetHighContrast(bool on);
