#pragma once
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>
#include "platform/gpi/SpokenText.h"
#include "platform/pmtypes.h"

// A drawing surface: a window's backing image (or an image a tool provides).
struct Surface {
    QImage image;                  // Format_ARGB32_Premultiplied, devicePixelRatio set; size = PM size x dpr
    LONG width = 0, height = 0;    // in PM pixels
    HWND window = 0;               // 0 for a bare surface
    std::function<void()> changed; // called after drawing reached the image
    QPainter* painter = nullptr;   // a document's painter, open from its start to its end; drawn on instead of the image
    DrawnTexts drawn;              // what the drawing says, for screen readers
    void Resize(LONG cx, LONG cy, qreal dpr); // keeps nothing; fills white
};

HDC CreateSurfaceDC(Surface* surface);   // a device context drawing on that surface
Surface* SurfaceFromDC(HDC hdc);
void DestroySurfaceDC(HDC hdc);
HPS CreateCachedPS(Surface* surface);    // default attributes, for a window's paint without a PS of its own
void ReleaseCachedPS(HPS hps);

// The texts and shapes a screen reader is told about (SpokenText.h). A fill
// of the whole surface blanks it and forgets what was drawn.
void NoteDrawing(Surface& surface, const char* op, const std::vector<POINTL>& points);
void NoteText(Surface& surface, DrawnText text);
// The windows whose surfaces were drawn on since the last call.
std::vector<HWND> TakeChangedSurfaces();
