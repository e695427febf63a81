/*
 * Fills a rectangle given in device pixels. The call is journalled and added to the boundary data
 * before the test for an empty rectangle, so one without area leaves its record but paints
 * nothing.
 */
#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/pmwin.h"

// Rectangles are filled in device pixels; the model transform does not apply.
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !prcl || !IsKnownColor(lColor))
        return FALSE;
    const RECTL r = *prcl;
    Record(*ps, "fillrect", NormalColor(lColor), {POINTL{r.xLeft, r.yBottom}, POINTL{r.xRight, r.yTop}});
    AddBoundary(*ps, QRectF(QPointF(r.xLeft, r.yBottom), QPointF(r.xRight, r.yTop)));
    if (r.xRight <= r.xLeft || r.yTop <= r.yBottom)
        return TRUE;
    // On the edge grid, xLeft 2 and xRight 5 fill columns 2, 3 and 4.
    PaintOnSurface(*ps, QTransform(), PixelGrid::Edges, [&](QPainter& painter) {
        painter.fillRect(QRectF(QPointF(r.xLeft, r.yBottom), QPointF(r.xRight, r.yTop)).normalized(),
                         SpaceColor(*ps, lColor));
    });
    return TRUE;
}
