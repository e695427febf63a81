/*
 * Converts between the fixed-point matrices programs hold and the floating-point transforms a
 * space draws with. GpiRotate, GpiScale and GpiTranslate build a matrix in the caller's memory;
 * the two Set calls fold such a matrix into the space's default view or model transform and
 * recompute their product, the transform used for drawing. Since a matrix is rounded, the space
 * remembers the exact transform behind each of the latest ones it gave out and uses it again when
 * the same matrix comes back. That keeps repeated rotate-and-set rounds from adding up rounding
 * errors.
 */
#include <cmath>

#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/pmgpi.h"

namespace {

constexpr LONG MatrixElements = 9;
// Past this many the oldest is forgotten, and its matrix is then taken at its rounded values.
constexpr size_t HandedOutKept = 16;

// Maps a position in the flat array form to its member, row by row: 0 to 2 are the first row, 6
// and 7 the translation. Callers keep the index below MatrixElements, as anything above 7 lands on
// lM33.
LONG& Element(MATRIXLF& m, LONG i)
{
    switch (i) {
    case 0: return m.fxM11;
    case 1: return m.fxM12;
    case 2: return m.lM13;
    case 3: return m.fxM21;
    case 4: return m.fxM22;
    case 5: return m.lM23;
    case 6: return m.lM31;
    case 7: return m.lM32;
    default: return m.lM33;
    }
}

LONG Get(const MATRIXLF& m, LONG i)
{
    MATRIXLF copy = m;
    return Element(copy, i);
}

bool Same(const MATRIXLF& a, const MATRIXLF& b)
{
    for (LONG i = 0; i < MatrixElements; ++i)
        if (Get(a, i) != Get(b, i))
            return false;
    return true;
}

// The scale terms are 16.16 fixed point, so 1 is 65536, but the last element is a plain integer 1.
constexpr MATRIXLF IdentityMatrix{65536, 0, 0, 0, 65536, 0, 0, 0, 1};

bool Affine(const MATRIXLF& m)
{
    return m.lM13 == 0 && m.lM23 == 0 && m.lM33 == 1;
}

// Rounds to what a matrix can hold: the cosine of 45 degrees, 0.70710678, becomes 46341 (from
// 46340.95), and translations become whole units.
MATRIXLF ToMatrix(const QTransform& t)
{
    return MATRIXLF{RoundLong(t.m11() * 65536), RoundLong(t.m12() * 65536), 0,
                    RoundLong(t.m21() * 65536), RoundLong(t.m22() * 65536), 0,
                    RoundLong(t.dx()), RoundLong(t.dy()), 1};
}

// The exact transform behind a matrix this space handed out, else the
// matrix's own (rounded) values.
QTransform ToTransform(const PresentationSpace& ps, const MATRIXLF& m)
{
    // Searched newest first, so that when two transforms rounded to the same matrix the latest one
    // is meant.
    for (auto it = ps.handedOut.rbegin(); it != ps.handedOut.rend(); ++it)
        if (Same(it->first, m))
            return it->second;
    return QTransform(m.fxM11 / 65536.0, m.fxM12 / 65536.0, m.fxM21 / 65536.0, m.fxM22 / 65536.0, double(m.lM31),
                      double(m.lM32));
}

MATRIXLF HandOut(PresentationSpace& ps, const QTransform& t)
{
    const MATRIXLF m = ToMatrix(t);
    if (ps.handedOut.size() >= HandedOutKept)
        ps.handedOut.erase(ps.handedOut.begin());
    ps.handedOut.emplace_back(m, t);
    return m;
}

// Moves v to the nearest multiple of unit if it is within a millionth of a unit of it. With unit
// 1/65536, 1 - 1e-12 is about 0.00000007 units off and becomes exactly 1, while 0.70710678 lies
// about 0.05 units off and stays as it is.
double Snap(double v, double unit)
{
    const double units = std::round(v / unit);
    return std::fabs(v / unit - units) < 1e-6 ? units * unit : v;
}

// Products of exact rotations leave traces of rounding; a composition that
// comes back to whole values (the identity, a quarter turn) is made exact so
// that nothing drifts over many paints.
QTransform Snapped(const QTransform& t)
{
    const double u = 1.0 / 65536;
    return QTransform(Snap(t.m11(), u), Snap(t.m12(), u), Snap(t.m21(), u), Snap(t.m22(), u), Snap(t.dx(), 1),
                      Snap(t.dy(), 1));
}

// QTransform multiplies row vectors, so the left factor acts first: ADD applies the given
// transform after the current one, PREEMPT before it. REPLACE takes the given one without
// snapping.
QTransform Combine(const QTransform& current, const QTransform& given, LONG options)
{
    switch (options) {
    case TRANSFORM_ADD:
        return Snapped(current * given);
    case TRANSFORM_PREEMPT:
        return Snapped(given * current);
    default:
        return given;
    }
}

bool ValidOptions(LONG options)
{
    return options == TRANSFORM_REPLACE || options == TRANSFORM_ADD || options == TRANSFORM_PREEMPT;
}

}  // namespace

// The centre is moved to the origin, the turn made and the centre moved back; without a centre the
// turn is about the origin. A positive angle turns x towards y: 90 degrees about (10,0) takes
// (20,0) to (10,10).
BOOL GpiRotate(HPS hps, MATRIXLF* pmatlfArray, LONG lOptions, FIXED fxAngle, const POINTL* pptlCenter)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pmatlfArray || !ValidOptions(lOptions))
        return FALSE;
    // With REPLACE the array is output only and its old contents are never looked at; otherwise it
    // is an input too and must be affine.
    if (lOptions != TRANSFORM_REPLACE && !Affine(*pmatlfArray))
        return FALSE;
    double s = 0, c = 1;
    DegreesSinCos(fxAngle / 65536.0, s, c);
    const double px = pptlCenter ? pptlCenter->x : 0;
    const double py = pptlCenter ? pptlCenter->y : 0;
    const QTransform rotation = QTransform::fromTranslate(-px, -py) * QTransform(c, s, -s, c, 0, 0)
                                * QTransform::fromTranslate(px, py);
    // REPLACE starts from the identity and is combined as ADD, so the new rotation also goes
    // through snapping.
    const QTransform given = lOptions == TRANSFORM_REPLACE ? QTransform() : ToTransform(*ps, *pmatlfArray);
    *pmatlfArray = HandOut(*ps, Combine(given, rotation, lOptions == TRANSFORM_REPLACE ? TRANSFORM_ADD : lOptions));
    return TRUE;
}

// afxScale holds two factors, x then y, with 65536 for 1. The centre stays in place: a factor of
// 131072 about x = 10 takes x = 15 to 20.
BOOL GpiScale(HPS hps, MATRIXLF* pmatlfArray, LONG lOptions, const FIXED* afxScale, const POINTL* pptlCenter)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pmatlfArray || !afxScale || !ValidOptions(lOptions))
        return FALSE;
    if (lOptions != TRANSFORM_REPLACE && !Affine(*pmatlfArray))
        return FALSE;
    const double px = pptlCenter ? pptlCenter->x : 0;
    const double py = pptlCenter ? pptlCenter->y : 0;
    const QTransform scaling = QTransform::fromTranslate(-px, -py)
                               * QTransform::fromScale(afxScale[0] / 65536.0, afxScale[1] / 65536.0)
                               * QTransform::fromTranslate(px, py);
    const QTransform given = lOptions == TRANSFORM_REPLACE ? QTransform() : ToTransform(*ps, *pmatlfArray);
    *pmatlfArray = HandOut(*ps, Combine(given, scaling, lOptions == TRANSFORM_REPLACE ? TRANSFORM_ADD : lOptions));
    return TRUE;
}

BOOL GpiTranslate(HPS hps, MATRIXLF* pmatlfArray, LONG lOptions, const POINTL* pptlTranslation)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pmatlfArray || !pptlTranslation || !ValidOptions(lOptions))
        return FALSE;
    if (lOptions != TRANSFORM_REPLACE && !Affine(*pmatlfArray))
        return FALSE;
    const QTransform translation = QTransform::fromTranslate(pptlTranslation->x, pptlTranslation->y);
    const QTransform given = lOptions == TRANSFORM_REPLACE ? QTransform() : ToTransform(*ps, *pmatlfArray);
    *pmatlfArray
        = HandOut(*ps, Combine(given, translation, lOptions == TRANSFORM_REPLACE ? TRANSFORM_ADD : lOptions));
    return TRUE;
}

// Elements beyond lCount keep their identity values, so a count of 0 with REPLACE resets the view.
// The matrix is checked before the space is changed, and a refused call leaves the view as it was.
BOOL GpiSetDefaultViewMatrix(HPS hps, LONG lCount, const MATRIXLF* pmatlfArray, LONG lOptions)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || lCount < 0 || lCount > MatrixElements || (lCount > 0 && !pmatlfArray) || !ValidOptions(lOptions))
        return FALSE;
    MATRIXLF m = IdentityMatrix;
    for (LONG i = 0; i < lCount; ++i)
        Element(m, i) = Get(*pmatlfArray, i);
    if (!Affine(m))
        return FALSE;
    // The identity given by a count of 0 is exact, whatever was handed out.
    const QTransform given = lCount == 0 ? QTransform() : ToTransform(*ps, m);
    ps->defaultView = Combine(ps->defaultView, given, lOptions);
    // model is derived from the two transforms and must be recomputed whenever either changes; the
    // model transform acts first, then the view.
    ps->model = ps->modelTransform * ps->defaultView;
    return TRUE;
}

BOOL GpiSetModelTransformMatrix(HPS hps, LONG lCount, const MATRIXLF* pmatlfArray, LONG lOptions)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || lCount < 0 || lCount > MatrixElements || (lCount > 0 && !pmatlfArray) || !ValidOptions(lOptions))
        return FALSE;
    // Elements not given are those of the identity.
    MATRIXLF m = IdentityMatrix;
    for (LONG i = 0; i < lCount; ++i)
        Element(m, i) = Get(*pmatlfArray, i);
    if (!Affine(m))
        return FALSE;
    ps->modelTransform = Combine(ps->modelTransform, ToTransform(*ps, m), lOptions);
    ps->model = ps->modelTransform * ps->defaultView;
    return TRUE;
}

BOOL GpiQueryModelTransformMatrix(HPS hps, LONG lCount, MATRIXLF* pmatlfArray)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || lCount < 0 || lCount > MatrixElements || (lCount > 0 && !pmatlfArray))
        return FALSE;
    // Remembered like a built matrix, so a program that saves all nine elements and sets them
    // again gets the exact transform back while it is still among those kept.
    MATRIXLF m = HandOut(*ps, ps->modelTransform);
    for (LONG i = 0; i < lCount; ++i)
        Element(*pmatlfArray, i) = Get(m, i);
    return TRUE;
}
