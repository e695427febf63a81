#pragma once
// The desktop's text size. Dialogs, their controls and the text of every
// window but the question area were laid out for 9-point text (Qt's own
// default, and the dialogs' face at that size); where the desktop's font is
// larger they grow with it, dialog units and all, so that their layout
// keeps its proportions and no text is cut. The question area keeps its
// pixel layout: it has Large Questions to grow.

// The size the layout was made for, in points.
constexpr double LayoutFontPoints = 9;

// The desktop's font size over LayoutFontPoints: 1 for the size the layout
// was made for and anything smaller, at most 3. Read from the
// application's font each time, so a test sets it with QApplication::setFont;
// a dialog or window already made keeps the size it was made at.
double SystemFontScale();
