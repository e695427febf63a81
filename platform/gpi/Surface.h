#pragma once
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>
#include "platform/gpi/SpokenText.h"
#include "platform/pmtypes.h"

// A drawing surface: an image a tool provides, a document's page, or a
// window. A window draws straight onto the screen in its paint event and
// needs no image of its own until it is drawn on outside one.
struct Surface {
    QImage image;                  // Format_ARGB32_Premultiplied, devicePixelRatio set; size = PM size x dpr
    LONG width = 0, height = 0;    // in PM pixels
    qreal pixelRatio = 1;
    HWND window = 0;               // 0 for a bare surface
    bool keepsImage = true;        // false while a window has been drawn on only in its paint events
    bool onScreen = false;         // a paint event has drawn all of the window onto the screen
    std::function<void()> changed; // called after drawing reached the image
    std::function<void()> imageMade; // called when a window starts keeping an image, blank at first
    // Drawn on instead of the image: a document's painter, open from its start
    // to its end, or a window's widget painter through its paint event.
    QPainter* painter = nullptr;
    DrawnTexts drawn;              // what the drawing says, for screen readers
    void Resize(LONG cx, LONG cy, qreal dpr); // keeps nothing; fills white
    // For drawing outside a paint event: the image, made now if the window kept none.
    bool MakeImage();
    // Through a paint event: what follows is drawn onto target, over the window colour.
    void DrawOnto(QPainter& target);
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
