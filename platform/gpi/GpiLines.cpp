/*
 * Draws lines, boxes and arcs from the current position of a presentation space. Each drawing call
 * builds its shape in world coordinates. While a path is open the shape is mapped to device
 * coordinates and stored there; otherwise it is journalled, widens the boundary data and is
 * painted through the model transform. Lines and partial arcs move the current position to their
 * end, so a figure can be continued call by call, while boxes and full arcs leave it in place.
 */
#include <QPainterPath>
#include <cmath>

#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/pmgpi.h"

namespace {

QPointF WorldPoint(POINTL p)
{
    return QPointF(p.x, p.y);
}

// Inside a path bracket the shapes go into the path instead of to the devices.
// A connected shape starts at from, where the figure left off.
void AddToPath(PresentationSpace& ps, POINTL from, const QPainterPath& world, std::vector<QPointF> worldPoints,
               bool connect)
{
    GpiPath& path = ps.path;
    const QPainterPath device = ps.model.map(world);
    // Only the first connected shape of a path needs its start added; after that the path already
    // ends where the next one begins.
    if (connect && path.needStart) {
        path.shape.moveTo(ToDevice(ps, from));
        path.points.push_back(RoundPoint(ToDevice(ps, from)));
    }
    // connectPath joins the shape to the last point with a line, which keeps a figure in one
    // piece, so its joins are drawn and dashes run on. addPath leaves boxes and circles as figures
    // of their own.
    if (connect)
        path.shape.connectPath(device);
    else
        path.shape.addPath(device);
    path.needStart = false;
    for (const QPointF& p : worldPoints)
        path.points.push_back(RoundPoint(ps.model.map(p)));
}

// The boundary data take the box of `bounds` where it is given: the shape
// as the program draws it, where the devices are given another that covers
// the same.
void DrawWorldShape(PresentationSpace& ps, const QPainterPath& world, bool outline, bool fill,
                    const QPainterPath* bounds = nullptr)
{
    // The box is that of the bare shape, without the pen's width. An invisible outline still
    // widens the bounds but is not listed as a mark.
    AddBoundary(ps, ps.model.map(bounds ? *bounds : world).boundingRect(),
                fill || (outline && ps.lineType != LINETYPE_INVISIBLE));
    PaintOnSurface(ps, ps.model, PixelGrid::Centres, [&](QPainter& painter) {
        painter.setPen(outline ? LinePen(ps, ps.lineWidth / 65536.0) : QPen(Qt::NoPen));
        painter.setBrush(fill ? QBrush(SpaceColor(ps, ps.color)) : QBrush(Qt::NoBrush));
        painter.drawPath(world);
    });
}

bool ValidControl(LONG control)
{
    return control == DRO_OUTLINE || control == DRO_FILL || control == DRO_OUTLINEFILL;
}

// A circle's journal points: centre, [radius, radius], start and end of the arc.
std::vector<POINTL> ArcPoints(const PresentationSpace& ps, QPointF centre, double radius, QPointF start, QPointF end)
{
    // The journal holds the radius in device units: 10 under a model that doubles sizes is
    // recorded as 20.
    const LONG r = RoundLong(radius * TransformScale(ps.model));
    return {RoundPoint(ps.model.map(centre)), POINTL{r, r}, RoundPoint(ps.model.map(start)), RoundPoint(ps.model.map(end))};
}

void RecordArc(PresentationSpace& ps, const char* op, std::vector<POINTL> points, double startAngle, double sweepAngle)
{
    // Record gives null when there is no journal or display is off, and then there is nothing to
    // complete.
    if (pmtest::JournalEntry* entry = Record(ps, op, ps.color, std::move(points))) {
        // The model's rotation is added so that the journal holds the angle as seen on the device:
        // a start of 30 degrees under a quarter turn is recorded as 120.
        const double turn = std::atan2(ps.model.m12(), ps.model.m11()) * 180 / M_PI;
        double start = std::fmod(startAngle + turn, 360.0);
        // fmod keeps the sign of its argument, so -30 stays -30 and becomes 330 here.
        if (start < 0)
            start += 360;
        entry->startAngle = start;
        entry->sweepAngle = sweepAngle;
    }
}

}  // namespace

BOOL GpiMove(HPS hps, const POINTL* pptlPoint)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pptlPoint)
        return FALSE;
    ps->position = *pptlPoint;
    // Inside a path a move starts a new figure. Clearing needStart keeps the next line from adding
    // the same start point again.
    if (ps->path.open) {
        const QPointF device = ToDevice(*ps, *pptlPoint);
        ps->path.shape.moveTo(device);
        ps->path.points.push_back(RoundPoint(device));
        ps->path.needStart = false;
    }
    return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* pptlEndPoint)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pptlEndPoint)
        return GPI_ERROR;
    const POINTL from = ps->position;
    const POINTL to = *pptlEndPoint;
    // The old position was copied to from first; the line needs both ends.
    ps->position = to;
    QPainterPath world(WorldPoint(from));
    world.lineTo(WorldPoint(to));
    if (ps->path.open) {
        AddToPath(*ps, from, world, {WorldPoint(to)}, true);
        return GPI_OK;
    }
    Record(*ps, "line", ps->color, {RoundPoint(ToDevice(*ps, from)), RoundPoint(ToDevice(*ps, to))});
    DrawWorldShape(*ps, world, true, false);
    return GPI_OK;
}

LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pptlPoint || !ValidControl(lControl) || lHRound < 0 || lVRound < 0)
        return GPI_ERROR;
    const POINTL a = ps->position;
    const POINTL b = *pptlPoint;
    // The corners run round the box from the current position, so neighbours in the list share a
    // side.
    const std::vector<QPointF> corners{WorldPoint(a), QPointF(b.x, a.y), WorldPoint(b), QPointF(a.x, b.y)};
    QPainterPath world;
    // The outline of square corners: four sides of their own, so that the
    // square caps of a thin smoothed line fill the corner pixels, which the
    // joins of a closed thin outline leave a quarter empty.
    QPainterPath sides;
    // The rounding values are full axes of the corner ellipse, hence halved: 20 gives a radius of
    // 10. If either is 0 the corners are square.
    if (lHRound > 0 && lVRound > 0) {
        world.addRoundedRect(QRectF(WorldPoint(a), WorldPoint(b)).normalized(), lHRound / 2.0, lVRound / 2.0);
        sides = world;
    } else {
        world.addPolygon(QPolygonF(QList<QPointF>(corners.begin(), corners.end())));
        world.closeSubpath();
        for (size_t i = 0; i < corners.size(); i++) {
            sides.moveTo(corners[i]);
            sides.lineTo(corners[(i + 1) % corners.size()]);
        }
    }
    // In a path the control is not used: the outline is stored whether fill or outline was asked
    // for.
    if (ps->path.open) {
        AddToPath(*ps, a, world, corners, false);
        return GPI_OK;
    }
    // Two corners describe the box while it stays upright; four once it turns.
    std::vector<POINTL> points;
    if (ps->model.m12() == 0 && ps->model.m21() == 0) {
        points = {RoundPoint(ToDevice(*ps, a)), RoundPoint(ToDevice(*ps, b))};
    } else {
        for (const QPointF& corner : corners)
            points.push_back(RoundPoint(ps->model.map(corner)));
    }
    if (lControl & DRO_FILL)
        Record(*ps, "fill", ps->color, points);
    if (lControl & DRO_OUTLINE)
        Record(*ps, "box", ps->color, points);
    // The fill goes first so that the outline lies on top of it. DRO_OUTLINEFILL has both bits set
    // and takes both branches.
    if (lControl & DRO_FILL)
        DrawWorldShape(*ps, world, false, true);
    if (lControl & DRO_OUTLINE)
        DrawWorldShape(*ps, sides, true, false);
    return GPI_OK;
}

LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !ValidControl(lControl) || fxMultiplier < 0)
        return GPI_ERROR;
    // The multiplier is 16.16 fixed point and serves as the radius: 98304 is 1.5 units.
    const double radius = double(fxMultiplier) / 65536.0;
    const QPointF centre = WorldPoint(ps->position);
    const QPointF start = centre + QPointF(radius, 0);
    QPainterPath world;
    world.addEllipse(centre, radius, radius);
    if (ps->path.open) {
        AddToPath(*ps, ps->position, world, {start}, false);
        return GPI_OK;
    }
    const std::vector<POINTL> points = ArcPoints(*ps, centre, radius, start, start);
    if (lControl & DRO_FILL)
        RecordArc(*ps, "fill", points, 0, 360);
    if (lControl & DRO_OUTLINE)
        RecordArc(*ps, "arc", points, 0, 360);
    if (lControl & DRO_FILL)
        DrawWorldShape(*ps, world, false, true);
    if (lControl & DRO_OUTLINE) {
        // A solid circle's outline is filled as a ring: smoothed, that is
        // about twice as fast as stroking the circle, and covers the same.
        const double half = ps->lineWidth / 65536.0 / 2;
        // The two ellipses fill by the odd-even rule, which leaves the inner one empty: radius 10
        // and width 2 fill from 9 to 11. A radius of no more than half the width leaves no inner
        // circle, and a dashed line needs a real pen, so both are stroked. Passing world keeps the
        // boundary box at radius 10, as for a stroked circle.
        if (ps->lineType == LINETYPE_SOLID && radius > half) {
            QPainterPath ring;
            ring.addEllipse(centre, radius + half, radius + half);
            ring.addEllipse(centre, radius - half, radius - half);
            DrawWorldShape(*ps, ring, false, true, &world);
        } else {
            DrawWorldShape(*ps, world, true, false);
        }
    }
    return GPI_OK;
}

LONG GpiPartialArc(HPS hps, const POINTL* pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle, FIXED fxSweepAngle)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pptlCenter || fxMultiplier < 0)
        return GPI_ERROR;
    const double radius = double(fxMultiplier) / 65536.0;
    const double startAngle = double(fxStartAngle) / 65536.0;
    const double sweepAngle = double(fxSweepAngle) / 65536.0;
    const QPointF centre = WorldPoint(*pptlCenter);
    double s = 0, c = 1;
    // With the centre at (0, 0), radius 10, start 0 and sweep 90, start is (10, 0) and end is (0,
    // 10).
    DegreesSinCos(startAngle, s, c);
    const QPointF start = centre + QPointF(radius * c, radius * s);
    DegreesSinCos(startAngle + sweepAngle, s, c);
    const QPointF end = centre + QPointF(radius * c, radius * s);

    const POINTL from = ps->position;
    // The position holds whole units, so a following line starts from the rounded end, while the
    // arc itself keeps the exact one.
    ps->position = RoundPoint(end);
    // Qt measures its arc angles with y downward.
    QPainterPath world(WorldPoint(from));
    world.lineTo(start);
    // Both angles are negated so that a positive sweep runs from the x axis towards positive y, in
    // agreement with start and end above.
    world.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -startAngle, -sweepAngle);
    if (ps->path.open) {
        AddToPath(*ps, from, world, {start, end}, true);
        return GPI_OK;
    }
    // The journal gets the joining line and the arc as two entries, though they are painted as one
    // shape.
    Record(*ps, "line", ps->color, {RoundPoint(ToDevice(*ps, from)), RoundPoint(ps->model.map(start))});
    RecordArc(*ps, "arc", ArcPoints(*ps, centre, radius, start, end), startAngle, sweepAngle);
    DrawWorldShape(*ps, world, true, false);
    return GPI_OK;
}

BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pptlPoint)
        return FALSE;
    *pptlPoint = ps->position;
    return TRUE;
}
