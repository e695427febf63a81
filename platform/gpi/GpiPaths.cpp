#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/pmgpi.h"

namespace {

// The one path a presentation space keeps.
constexpr LONG PathId = 1;

}  // namespace

BOOL GpiBeginPath(HPS hps, LONG idPath)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || idPath != PathId || ps->path.open)
        return FALSE;
    ps->path = GpiPath{};
    ps->path.open = true;
    return TRUE;
}

BOOL GpiEndPath(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !ps->path.open)
        return FALSE;
    ps->path.open = false;
    ps->path.defined = true;
    return TRUE;
}

LONG GpiStrokePath(HPS hps, LONG idPath, ULONG)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || idPath != PathId || !ps->path.defined)
        return GPI_ERROR;
    // A path is used up by stroking it.
    const GpiPath path = std::move(ps->path);
    ps->path = GpiPath{};
    const LONG width = ps->lineWidthGeom;
    if (pmtest::JournalEntry* entry = Record(*ps, "stroke", ps->color, path.points))
        entry->lineWidth = width;
    const double halfWidth = width > 0 ? width / 2.0 : 0.5;
    AddBoundary(*ps, path.shape.boundingRect().adjusted(-halfWidth, -halfWidth, halfWidth, halfWidth),
                ps->lineType != LINETYPE_INVISIBLE);
    // Smoothed, a line covers whole pixels only where its edges lie on pixel
    // edges: its ends are moved half a pixel back onto the edges of the
    // points' columns, and a line of even width onto the edges between rows
    // (one of odd width already fills whole rows about the points' row).
    const QTransform toDevice = QTransform::fromTranslate(-0.5, width % 2 == 0 ? 0.5 : 0);
    PaintOnSurface(*ps, toDevice, PixelGrid::Centres, [&](QPainter& painter) {
        QPen pen = LinePen(*ps, width > 0 ? width : 1);
        if (pen.style() != Qt::NoPen) {
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::BevelJoin);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path.shape);
    });
    return GPI_OK;
}
