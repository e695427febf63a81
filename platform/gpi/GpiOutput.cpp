/*
 * Holds what the drawing calls share on their way to a device: the flips from PM's upward y to
 * Qt's downward y, rounding, colours and pens, the journal entry, and exact angles. Callers map
 * points through the model and round them before they hand them to Record, while painting keeps
 * the unrounded values.
 */
#include "platform/gpi/GpiOutput.h"

#include <cmath>
#include <limits>

#include "platform/gpi/Colors.h"

QTransform CentreFlip(LONG surfaceHeight)
{
    // For a height of 100, point (0, 0) goes to (0.5, 99.5), the centre of the lowest left pixel.
    return QTransform(1, 0, 0, -1, 0.5, double(surfaceHeight) - 0.5);
}

QTransform EdgeFlip(LONG surfaceHeight)
{
    // For a height of 100, y 0 goes to 100, the lower edge of the image.
    return QTransform(1, 0, 0, -1, 0, double(surfaceHeight));
}

QPointF ToDevice(const PresentationSpace& ps, POINTL world)
{
    return ps.model.map(QPointF(world.x, world.y));
}

LONG RoundLong(double v)
{
    // Only NaN differs from itself.
    if (!(v == v))
        return 0;
    const double r = std::round(v);
    // Clamped before the cast, because converting a double outside the range of LONG is undefined.
    if (r >= double(std::numeric_limits<LONG>::max()))
        return std::numeric_limits<LONG>::max();
    if (r <= double(std::numeric_limits<LONG>::min()))
        return std::numeric_limits<LONG>::min();
    return LONG(r);
}

POINTL RoundPoint(QPointF p)
{
    return POINTL{RoundLong(p.x()), RoundLong(p.y())};
}

QColor SpaceColor(const PresentationSpace& ps, LONG color)
{
    const Surface* surface = ps.surface();
    return surface && surface->window ? WindowColorValue(color) : ColorValue(color);
}

QPen LinePen(const PresentationSpace& ps, double width)
{
    QPen pen(SpaceColor(ps, ps.color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    switch (ps.lineType) {
    case LINETYPE_INVISIBLE:
        return QPen(Qt::NoPen);
    case LINETYPE_DOT:
        pen.setDashPattern({1, 2});
        break;
    case LINETYPE_SHORTDASH:
        pen.setDashPattern({4, 4});
        break;
    case LINETYPE_DASHDOT:
        pen.setDashPattern({8, 3, 1, 3});
        break;
    case LINETYPE_DOUBLEDOT:
        pen.setDashPattern({1, 2, 1, 5});
        break;
    case LINETYPE_LONGDASH:
        pen.setDashPattern({12, 4});
        break;
    case LINETYPE_DASHDOUBLEDOT:
        pen.setDashPattern({8, 3, 1, 3, 1, 3});
        break;
    case LINETYPE_ALTERNATE:
        pen.setDashPattern({1, 1});
        break;
    default:
        break;
    }
    // Setting a dash pattern changes the style. Square caps would lengthen each dash by half a
    // width at both ends and close the one-width gaps of LINETYPE_ALTERNATE.
    if (pen.style() != Qt::SolidLine)
        pen.setCapStyle(Qt::FlatCap);
    return pen;
}

pmtest::JournalEntry* Record(PresentationSpace& ps, const char* op, LONG color, std::vector<POINTL> points)
{
    // What an unseen drawing (a paint measuring itself) draws is not said.
    Surface* surface = ps.display ? ps.surface() : nullptr;
    // This must come before points is moved into the entry below.
    if (surface)
        NoteDrawing(*surface, op, points);
    std::string name;
    pmtest::Journal* journal = ps.display ? JournalOf(ps, name) : nullptr;
    if (!journal)
        return nullptr;
    pmtest::JournalEntry entry;
    entry.ps = name;
    entry.op = op;
    entry.color = ColorName(color);
    entry.points = std::move(points);
    entry.lineType = ps.lineType;
    entry.lineWidth = RoundLong(ps.lineWidth / 65536.0);
    journal->entries.push_back(std::move(entry));
    // The caller may complete the entry, but should do so at once: adding another can move the
    // entries.
    return &journal->entries.back();
}

void DegreesSinCos(double degrees, double& sine, double& cosine)
{
    if (!std::isfinite(degrees)) {
        sine = 0;
        cosine = 1;
        return;
    }
    // Reduced to (-180, 180] so that a and a - 360 give the same values.
    double a = std::fmod(degrees, 360.0);
    // For example, 270 becomes -90.
    if (a > 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    // The sign is set aside and put back on the sine alone, so a and -a share one calculation and
    // match exactly.
    const bool negative = a < 0;
    a = std::fabs(a);
    // sin and cos of a rounded pi would leave tiny remainders at quarter turns; the tables give
    // exact values.
    if (a == 0 || a == 90 || a == 180) {
        const int quarter = int(a) / 90;
        static constexpr double Sines[] = {0, 1, 0};
        static constexpr double Cosines[] = {1, 0, -1};
        sine = Sines[quarter];
        cosine = Cosines[quarter];
    } else {
        const double radians = a * (M_PI / 180.0);
        sine = std::sin(radians);
        cosine = std::cos(radians);
    }
    if (negative)
        sine = -sine;
}

double TransformScale(const QTransform& transform)
{
    // The root of the area factor: a doubling gives 2 even when turned, and fabs allows for
    // mirroring.
    return std::sqrt(std::fabs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
}

