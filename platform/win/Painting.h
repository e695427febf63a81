#pragma once
// Invalid windows and their backing images.

#include <QRegion>

#include "platform/win/Window.h"

// Held by a window's widget through its paint event: what its window
// procedure draws then on its descendants' images is shown by the same pass.
class PaintPass {
public:
    PaintPass(QWidget& widget, const QRegion& region);
    ~PaintPass();
    PaintPass(const PaintPass&) = delete;
    PaintPass& operator=(const PaintPass&) = delete;
};

// Held while widgets are painted into a picture (QWidget::grab) rather
// than onto the screen.
class PictureOfWidgets {
public:
    PictureOfWidgets();
    ~PictureOfWidgets();
    PictureOfWidgets(const PictureOfWidgets&) = delete;
    PictureOfWidgets& operator=(const PictureOfWidgets&) = delete;
};

void InvalidateWindow(Window& w, bool includeChildren);
void ValidateWindow(Window& w);
// After a size change: the backing image follows, and all of it needs paint.
void WindowResized(Window& w);
// The widget's paint event: the window procedure draws straight onto the
// widget, or, for a window drawn on outside its paint events, onto its
// image, which is then copied onto the widget.
void PaintWindow(Window& w, QWidget& widget, const QRegion& region);
