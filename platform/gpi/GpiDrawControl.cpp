#include <algorithm>
#include <cmath>

#include "platform/gpi/GpiOutput.h"
#include "platform/gpi/Gpi.h"
#include "platform/pmgpi.h"

void AddBoundary(PresentationSpace& ps, const QRectF& device, bool marks)
{
    if (!ps.boundary)
        return;
    const QRectF box = device.normalized();
    if (!std::isfinite(box.left()) || !std::isfinite(box.top()) || !std::isfinite(box.right())
        || !std::isfinite(box.bottom()))
        return;
    // More calls than a drawing of the program makes: a space whose boundary
    // is never reset keeps its memory.
    constexpr size_t BoxesKept = 4096;
    if (marks) {
        if (ps.boundaryBoxes.size() < BoxesKept)
            ps.boundaryBoxes.push_back(box);
        else
            ps.boundaryBoxesDropped = true;
    }
    // Joined by hand: a line along an axis has no area but still has an extent.
    if (!ps.hasBounds) {
        ps.bounds = box;
        ps.hasBounds = true;
        return;
    }
    ps.bounds.setCoords(std::min(ps.bounds.left(), box.left()), std::min(ps.bounds.top(), box.top()),
                        std::max(ps.bounds.right(), box.right()), std::max(ps.bounds.bottom(), box.bottom()));
}

BOOL GpiSetDrawControl(HPS hps, LONG lControl, LONG lValue)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || (lValue != DCTL_ON && lValue != DCTL_OFF))
        return FALSE;
    switch (lControl) {
    case DCTL_DISPLAY:
        ps->display = lValue == DCTL_ON;
        return TRUE;
    case DCTL_BOUNDARY:
        ps->boundary = lValue == DCTL_ON;
        return TRUE;
    default:
        return FALSE;
    }
}

// Outward to whole pixels, so that the box holds all that was drawn.
static RECTL OutwardRect(const QRectF& box)
{
    return RECTL{RoundLong(std::floor(box.left())), RoundLong(std::floor(box.top())), RoundLong(std::ceil(box.right())),
                 RoundLong(std::ceil(box.bottom()))};
}

BOOL GpiQueryBoundaryData(HPS hps, RECTL* prclBoundary)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !prclBoundary || !ps->hasBounds)
        return FALSE;
    *prclBoundary = OutwardRect(ps->bounds);
    return TRUE;
}

LONG GpiQueryBoundaryBoxes(HPS hps, LONG lCount, RECTL* arclBoxes)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || ps->boundaryBoxesDropped || lCount < 0 || (lCount > 0 && !arclBoxes))
        return GPI_ALTERROR;
    const size_t filled = std::min(ps->boundaryBoxes.size(), size_t(lCount));
    for (size_t i = 0; i < filled; ++i)
        arclBoxes[i] = OutwardRect(ps->boundaryBoxes[i]);
    return LONG(ps->boundaryBoxes.size());
}

BOOL GpiResetBoundaryData(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps)
        return FALSE;
    ps->bounds = QRectF();
    ps->hasBounds = false;
    ps->boundaryBoxes.clear();
    ps->boundaryBoxesDropped = false;
    return TRUE;
}

LONG GpiSavePS(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps)
        return 0;
    // A program that saves without restoring must not make the stack grow without end.
    constexpr size_t SavesKept = 64;
    if (ps->saved.size() >= SavesKept)
        return 0;
    ps->saved.push_back({ps->position, ps->color, ps->lineType, ps->lineWidthGeom, ps->lineWidth, ps->charSet, ps->charBox,
                         ps->modelTransform, ps->defaultView});
    return LONG(ps->saved.size());
}

BOOL GpiRestorePS(HPS hps, LONG lPSid)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || ps->saved.empty())
        return FALSE;
    const LONG newest = LONG(ps->saved.size());
    // -1 is the newest, -2 the one before; a positive id names a state by number.
    const LONG id = lPSid < 0 ? newest + 1 + lPSid : lPSid;
    if (id < 1 || id > newest)
        return FALSE;
    const PresentationSpace::SavedAttributes state = ps->saved[size_t(id - 1)];
    ps->saved.resize(size_t(id - 1));
    ps->position = state.position;
    ps->color = state.color;
    ps->lineType = state.lineType;
    ps->lineWidthGeom = state.lineWidthGeom;
    ps->lineWidth = state.lineWidth;
    ps->charSet = state.charSet;
    ps->charBox = state.charBox;
    ps->modelTransform = state.modelTransform;
    ps->defaultView = state.defaultView;
    ps->model = ps->modelTransform * ps->defaultView;
    return TRUE;
}
