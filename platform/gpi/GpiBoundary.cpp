/*
 * Switches the boundary of a presentation space on and off, empties it and reports it as a
 * rectangle of whole pixels.
 */
#include <cmath>

#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/pmgpi.h"

BOOL GpiSetDrawControl(HPS hps, LONG lControl, LONG lValue)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || lControl != DCTL_BOUNDARY || (lValue != DCTL_ON && lValue != DCTL_OFF))
        return FALSE;
    ps->boundaryOn = lValue == DCTL_ON;
    return TRUE;
}

BOOL GpiResetBoundaryData(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps)
        return FALSE;
    ps->boundary = QRectF();
    return TRUE;
}

BOOL GpiQueryBoundaryData(HPS hps, PRECTL prclBoundary)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    // A null rectangle has neither width nor height, so an emptied boundary gives FALSE, while
    // that of a line along an axis is still reported.
    if (!ps || !prclBoundary || ps->boundary.isNull())
        return FALSE;
    // Whole pixels that cover the boundary.
    const QRectF& b = ps->boundary;
    *prclBoundary = RECTL{RoundLong(std::floor(b.left())), RoundLong(std::floor(b.top())),
                          RoundLong(std::ceil(b.right())), RoundLong(std::ceil(b.bottom()))};
    return TRUE;
}
