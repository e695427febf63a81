/*
 * Draws and measures text in a presentation space and keeps the fonts for it. A font is stored
 * under a set number, which can be selected only once it is defined; the selection and the
 * character box are plain state in the space, turned into a sized font by CurrentFont when text is
 * next drawn, measured or asked for its metrics. Both drawing calls end in DrawString, which moves
 * the current position, reports the text to the journal, the boundary and the surface's notes, and
 * paints last. World y grows upward, so ascenders are added to the baseline and descenders
 * subtracted.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/gpi/GpiText.h"
#include "platform/gpi/Surface.h"
#include "platform/gpi/TextCache.h"
#include "platform/pmgpi.h"
#include "platform/text/FontMatch.h"
#include "platform/text/Text.h"

namespace {

constexpr LONG LastLcid = 254;

bool SameAttrs(const FATTRS& a, const FATTRS& b)
{
    return a.fsSelection == b.fsSelection && a.lMatch == b.lMatch
           && std::strncmp(a.szFacename, b.szFacename, FACESIZE) == 0 && a.idRegistry == b.idRegistry
           && a.usCodePage == b.usCodePage && a.lMaxBaselineExt == b.lMaxBaselineExt
           && a.lAveCharWidth == b.lAveCharWidth && a.fsType == b.fsType && a.fsFontUse == b.fsFontUse;
}

// Direction in which the transform sends the x axis, in degrees from 0 up to but not including
// 360: m11 = 0 with m12 = -1 gives -90, returned as 270.
double BaselineAngle(const QTransform& t)
{
    double angle = std::atan2(t.m12(), t.m11()) * 180 / M_PI;
    if (angle < 0)
        angle += 360;
    // A tiny negative angle plus 360 can round to 360 itself, which has to read as 0.
    return angle >= 360 ? 0 : angle;
}

}  // namespace

LONG DrawString(PresentationSpace& ps, POINTL start, LONG count, PCSZ text, LONG color, const QRectF* clip)
{
    if (count < 0 || (count > 0 && !text))
        return GPI_ERROR;
    // Set before the empty case returns, so that an empty string still moves the current position
    // to its start.
    ps.position = start;
    if (count == 0)
        return GPI_OK;
    const TextFont& font = ps.CurrentFont();
    const QString unicode = FromProgramText(text, count);
    const double advance = font.Advance(unicode);
    // Added as unsigned because signed overflow would be undefined for a start near the end of the
    // range.
    const POINTL end{LONG(ULONG(start.x) + ULONG(RoundLong(advance))), start.y};
    ps.position = end;

    if (pmtest::JournalEntry* entry
        = Record(ps, "text", color, {RoundPoint(ToDevice(ps, start)), RoundPoint(ToDevice(ps, end))})) {
        entry->text = unicode.toStdString();
        entry->font = font.face;
        // The size the text is seen at, through the model transform and the view.
        entry->fontSize = font.pixelSize * TransformScale(ps.model);
        entry->angle = BaselineAngle(ps.model);
    }
    // The box of the text is its advance, from the descender to the ascender.
    AddBoundary(ps, ps.model.mapRect(QRectF(QPointF(start.x, double(start.y) - font.descender),
                                            QPointF(double(start.x) + advance, double(start.y) + font.ascender))));
    // Only a display space with a surface notes its text; these notes are in rounded device
    // coordinates.
    if (Surface* surface = ps.display ? ps.surface() : nullptr) {
        const POINTL from = RoundPoint(ToDevice(ps, start)), to = RoundPoint(ToDevice(ps, end));
        NoteText(*surface, DrawnText{unicode, from.x, to.x, from.y, font.ascender, font.descender, color});
    }
    // Glyphs are laid out with y downward from the start on the baseline.
    const QTransform toDevice = QTransform::fromScale(1, -1) * QTransform::fromTranslate(start.x, start.y) * ps.model;
    PaintOnSurface(ps, toDevice, PixelGrid::Edges, [&](QPainter& painter) {
        // The rectangle is in world coordinates while the painter is set up for glyphs, so the
        // world transform is put in for setting the clip and the glyph transform restored before
        // drawing.
        if (clip) {
            const QTransform glyphs = painter.transform();
            painter.setTransform(ps.model * EdgeFlip(ps.surface()->height));
            painter.setClipRect(*clip);
            painter.setTransform(glyphs);
        }
        // A document keeps its text as text, selectable and sharp at any size.
        const bool document = ps.surface()->painter != nullptr && ps.surface()->window == 0;
        // DrawLargeText is not even tried for a document; elsewhere a false result from it falls
        // through to ordinary text drawing.
        if (document || !DrawLargeText(painter, font.font, unicode, SpaceColor(ps, color))) {
            painter.setFont(font.font);
            painter.setPen(SpaceColor(ps, color));
            painter.drawText(QPointF(0, 0), unicode);
        }
    });
    return GPI_OK;
}

LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCSZ pchString)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pptlPoint)
        return GPI_ERROR;
    return DrawString(*ps, *pptlPoint, lCount, pchString, ps->color, nullptr);
}

LONG GpiCharString(HPS hps, LONG lCount, PCSZ pchString)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps)
        return GPI_ERROR;
    return DrawString(*ps, ps->position, lCount, pchString, ps->color, nullptr);
}

// The points are relative to the start of the text, and the first lCount2 of them are copied. With
// ascender 12, descender 3 and width 40 they are (0,12), (0,-3), (40,12), (40,-3) and (40,0), the
// last being where following text would start.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, POINTL* aptlPoints)
{
    PresentationSpace* ps = SpaceForCall(hps, "GpiQueryTextBox");
    if (!ps || lCount1 < 0 || (lCount1 > 0 && !pchString) || lCount2 < 0 || lCount2 > TXTBOX_COUNT
        || (lCount2 > 0 && !aptlPoints))
        return FALSE;
    const TextFont& font = ps->CurrentFont();
    const LONG width = lCount1 ? RoundLong(font.Advance(FromProgramText(pchString, lCount1))) : 0;
    const POINTL box[TXTBOX_COUNT] = {
        {0, font.ascender}, {0, -font.descender}, {width, font.ascender}, {width, -font.descender}, {width, 0},
    };
    std::copy(box, box + lCount2, aptlPoints);
    return TRUE;
}

LONG GpiCreateLogFont(HPS hps, const char*, LONG lLcid, const FATTRS* pfat)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !pfat || lLcid < 1 || lLcid > LastLcid)
        return GPI_ERROR;
    // Defining a set again replaces it; the program defines its font on every paint.
    const auto found = ps->fonts.find(lLcid);
    // An unchanged definition returns here and so keeps the sized fonts already cached for the
    // set.
    if (found != ps->fonts.end() && SameAttrs(found->second.attrs, *pfat))
        return found->second.exact ? FONT_MATCH : FONT_DEFAULT;
    LogicalFont font;
    font.attrs = *pfat;
    const FontMatch match = MatchFace(pfat->szFacename, pfat->fsSelection, DefaultFontPixelSize);
    font.font = match.font;
    font.exact = match.exact;
    ps->fonts[lLcid] = font;
    // The cache is keyed by set number and box, not by face, so a redefined set would go on
    // drawing in its old font without this.
    ps->DropFonts(lLcid);
    return font.exact ? FONT_MATCH : FONT_DEFAULT;
}

BOOL GpiSetCharSet(HPS hps, LONG llcid)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || (llcid != LCID_DEFAULT && ps->fonts.find(llcid) == ps->fonts.end()))
        return FALSE;
    ps->charSet = llcid;
    return TRUE;
}

// Nothing is sized here. A component of 0 makes CurrentFont fall back: to the default size for the
// height, to the height for the width.
BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !psizfxBox)
        return FALSE;
    ps->charBox = *psizfxBox;
    return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics)
{
    PresentationSpace* ps = SpaceForCall(hps, "GpiQueryFontMetrics");
    if (!ps || lMetricsLength <= 0 || !pfmMetrics)
        return FALSE;
    const FONTMETRICS& fm = ps->CurrentFont().fm;
    // A caller with a shorter structure gets just the leading bytes; with a longer one, the bytes
    // past the structure stay untouched.
    std::memcpy(pfmMetrics, &fm, std::min<size_t>(size_t(lMetricsLength), sizeof fm));
    return TRUE;
}
