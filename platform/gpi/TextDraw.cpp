#include <cstring>

#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/gpi/GpiText.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"

namespace {

struct Line {
    LONG shown = 0;     // characters drawn
    LONG consumed = 0;  // characters used up, with the blanks and line end that close the line
};

double Advance(const TextFont& font, PCSZ text, LONG count)
{
    return count > 0 ? font.Advance(FromProgramText(text, count)) : 0;
}

bool Blank(char c)
{
    return c == ' ';
}

bool LineEnd(char c)
{
    return c == '\n' || c == '\r';
}

LONG SkipLineEnd(PCSZ text, LONG length, LONG i)
{
    if (i < length && text[i] == '\r')
        ++i;
    if (i < length && text[i] == '\n')
        ++i;
    return i;
}

// One line of whole words that fit the width. A first word wider than the
// width is cut after its last character that fits, so that a long word does
// not hide the rest of the text; nothing fits only when not even one character
// does.
Line BreakLine(const TextFont& font, PCSZ text, LONG length, double width)
{
    Line line;
    LONG i = 0;
    while (i < length && Blank(text[i]))
        ++i;
    LONG fitted = -1;
    while (i < length && !LineEnd(text[i])) {
        LONG end = i;
        while (end < length && !Blank(text[end]) && !LineEnd(text[end]))
            ++end;
        if (Advance(font, text, end) > width)
            break;
        fitted = end;
        i = end;
        while (i < length && Blank(text[i]))
            ++i;
    }
    if (fitted >= 0) {
        line.shown = fitted;
        line.consumed = i < length && LineEnd(text[i]) ? SkipLineEnd(text, length, i) : i;
        return line;
    }
    if (i >= length || LineEnd(text[i])) {
        // Only blanks up to the end of the line.
        line.consumed = SkipLineEnd(text, length, i);
        return line;
    }
    LONG cut = i;
    while (cut < length && !Blank(text[cut]) && !LineEnd(text[cut]) && Advance(font, text, cut + 1) <= width)
        ++cut;
    if (cut == i)
        return Line{};
    line.shown = cut;
    line.consumed = cut;
    return line;
}

// The whole text up to its first line end.
Line SingleLine(PCSZ text, LONG length)
{
    LONG end = 0;
    while (end < length && !LineEnd(text[end]))
        ++end;
    return Line{end, end};
}

}  // namespace

LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || !lpchText || !prcl || cchText < -1)
        return 0;
    const LONG length = cchText == -1 ? LONG(strnlen(lpchText, 0x7FFFFFFF)) : cchText;
    const TextFont& font = ps->CurrentFont();
    const RECTL rect = *prcl;
    const Line line = (flCmd & DT_WORDBREAK) ? BreakLine(font, lpchText, length, double(rect.xRight) - rect.xLeft)
                                             : SingleLine(lpchText, length);

    const double width = Advance(font, lpchText, line.shown);
    double x = rect.xLeft;
    if (flCmd & DT_CENTER)
        x = (double(rect.xLeft) + rect.xRight - width) / 2;
    else if (flCmd & DT_RIGHT)
        x = rect.xRight - width;
    const LONG height = font.ascender + font.descender;
    double top = rect.yTop;
    if (flCmd & DT_VCENTER)
        top = (double(rect.yTop) + rect.yBottom + height) / 2;
    else if (flCmd & DT_BOTTOM)
        top = double(rect.yBottom) + height;
    const POINTL start{RoundLong(x), RoundLong(top) - font.ascender};

    if (flCmd & DT_QUERYEXTENT) {
        *prcl = RECTL{start.x, start.y - font.descender, start.x + RoundLong(width), start.y + font.ascender};
        return line.consumed;
    }
    const LONG fore = (flCmd & DT_TEXTATTRS) ? ps->color : NormalColor(clrFore);
    if (flCmd & DT_ERASERECT)
        WinFillRect(hps, &rect, (flCmd & DT_TEXTATTRS) ? CLR_BACKGROUND : clrBack);
    const POINTL position = ps->position;
    const QRectF clip(QPointF(rect.xLeft, rect.yBottom), QPointF(rect.xRight, rect.yTop));
    DrawString(*ps, start, line.shown, lpchText, IsKnownColor(fore) ? fore : CLR_NEUTRAL, &clip);
    ps->position = position;
    return line.consumed;
}
