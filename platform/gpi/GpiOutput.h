#pragma once
// How a drawing call reaches the devices: the painter on the surface image
// (PM coordinates flipped to Qt's) and the journal (PM device coordinates).

#include <QPainter>
#include <QPen>
#include <QPointF>
#include <vector>

#include "platform/gpi/Gpi.h"
#include "platform/gpi/Surface.h"

// Shapes are drawn through pixel centres so that one-pixel lines are sharp and
// cover exactly the pixels between their end points, at any device pixel ratio.
QTransform CentreFlip(LONG surfaceHeight);
// Text baselines lie on pixel edges: the glyphs stand on the pixel row of y,
// and a filled rectangle covers the pixels from its lower left corner up to
// but not including its upper right one.
QTransform EdgeFlip(LONG surfaceHeight);

QPointF ToDevice(const PresentationSpace& ps, POINTL world);
POINTL RoundPoint(QPointF p);
LONG RoundLong(double v);

// A colour index as the space's device shows it: a window's in the
// high-contrast colours while they are on, a page's and an image's always
// in the table's.
QColor SpaceColor(const PresentationSpace& ps, LONG color);

// The line pen of the space's line type and colour; Qt::NoPen when invisible.
QPen LinePen(const PresentationSpace& ps, double width);

// Widens the space's boundary data by a box in device coordinates while its
// boundary control is on; a call that leaves a mark (marks) also lists it
// among the boxes of the calls.
void AddBoundary(PresentationSpace& ps, const QRectF& device, bool marks = true);

// Nothing is recorded while the space's display control is off.
pmtest::JournalEntry* Record(PresentationSpace& ps, const char* op, LONG color, std::vector<POINTL> points);

// Sine and cosine of an angle in degrees, exact at whole quarter turns and odd
// in the angle, so that a rotation by -a is exactly the transpose of one by a.
void DegreesSinCos(double degrees, double& sine, double& cosine);

// The uniform scale of a transform (radii of circles drawn through it).
double TransformScale(const QTransform& transform);

// Shapes are drawn through pixel centres, text and filled rectangles from
// pixel edges (the flips above).
enum class PixelGrid { Centres, Edges };

// Runs paint with a painter on the surface (its image, a document's page or
// a window's widget in its paint event) whose transform takes PM device
// coordinates through toDevice to it; does nothing when the space has
// nothing to draw on.
template <class Paint>
void PaintOnSurface(PresentationSpace& ps, const QTransform& toDevice, PixelGrid grid, Paint&& paint)
{
    Surface* surface = ps.surface();
    if (!ps.display || !surface)
        return;
    const QTransform flip = grid == PixelGrid::Edges ? EdgeFlip(surface->height) : CentreFlip(surface->height);
    if (surface->painter) {
        QPainter& painter = *surface->painter;
        painter.save();
        painter.setTransform(toDevice * flip);
        paint(painter);
        painter.restore();
        return;
    }
    if (surface->image.isNull() && !surface->MakeImage())
        return;
    {
        QPainter painter(&surface->image);
        // Slanted lines and circles drawn hard-edged show steps a child reads
        // as a broken line; smoothed, they read as one stroke.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setTransform(toDevice * flip);
        paint(painter);
    }
    if (surface->changed)
        surface->changed();
}
