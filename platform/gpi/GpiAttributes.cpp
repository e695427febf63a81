/*
 * Keeps the colour, line type and line widths of a presentation space, which later drawing calls
 * read when they build their pens and brushes. The setters refuse an unknown handle or a value out
 * of range with FALSE and leave the state unchanged.
 */
#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/pmgpi.h"

BOOL GpiSetColor(HPS hps, LONG lColor)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !IsKnownColor(lColor))
        return FALSE;
    ps->color = NormalColor(lColor);
    return TRUE;
}

LONG GpiQueryColor(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    return ps ? ps->color : CLR_ERROR;
}

LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex)
{
    const PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || flOptions != 0 || !IsKnownColor(lColorIndex))
        return GPI_ALTERROR;
    // The mask drops the alpha byte that rgb() sets to 0xFF.
    return LONG(SpaceColor(*ps, lColorIndex).rgb() & 0xFFFFFF);
}

BOOL GpiSetLineType(HPS hps, LONG lLineType)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || lLineType < LINETYPE_DEFAULT || lLineType > LINETYPE_ALTERNATE)
        return FALSE;
    // The default is stored as solid, because GpiFullArc compares with LINETYPE_SOLID.
    ps->lineType = lLineType == LINETYPE_DEFAULT ? LINETYPE_SOLID : lLineType;
    return TRUE;
}

BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || fxLineWidth <= 0)
        return FALSE;
    ps->lineWidth = fxLineWidth;
    return TRUE;
}

BOOL GpiSetLineWidthGeom(HPS hps, LONG lLineWidth)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    // Zero is allowed: GpiStrokePath draws it one unit wide.
    if (!ps || lLineWidth < 0)
        return FALSE;
    ps->lineWidthGeom = lLineWidth;
    return TRUE;
}
