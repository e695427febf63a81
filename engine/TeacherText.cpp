/*
 * Keeps a copy of the teacher's text and breaks it into lines that fit a width. Breaking works on
 * offsets into the caller's text and copies nothing, so the text must outlive the lines. Measuring
 * and drawing both go through BreakTeacherText with the width of the rectangle, which keeps the
 * box and the drawn lines in agreement.
 */
#include "engine/TeacherText.h"

#include <cstdio>
#include <cstring>

// One buffer for the whole program: the next text kept overwrites what LastTeacherText points to,
// and text beyond 511 bytes is cut.
static CHAR KeptText[512] = "";

PCSZ LastTeacherText()
{
    return KeptText;
}

void KeepTeacherText(PCSZ text)
{
    std::snprintf(KeptText, sizeof(KeptText), "%s", text ? text : "");
}

static LONG Advance(HPS hps, PCSZ text, LONG count)
{
    if (count <= 0)
        return 0;
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, count, text, TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

// The end of the term that starts at from: the next space outside
// parentheses, or the end of the text.
static LONG TermEnd(PCSZ text, LONG length, LONG from)
{
    // In "a (b c) d" the term from offset 2 ends at 7, as the space at 4 lies at depth 1.
    LONG depth = 0;
    LONG i = from;
    for (; i < length; i++) {
        if (text[i] == '(')
            depth++;
        else if (text[i] == ')' && depth > 0)
            depth--;
        else if (text[i] == ' ' && depth == 0)
            break;
    }
    return i;
}

// Where the UTF-8 character that starts at from ends, so a line is never
// cut inside one.
static LONG CharacterEnd(PCSZ text, LONG from)
{
    LONG end = from + 1;
    // Continuation bytes have 10 as their top bits; the terminating zero does not, so the loop
    // stops at the end of the text.
    while ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        end++;
    return end;
}

static LONG SkipSpaces(PCSZ text, LONG length, LONG from)
{
    while (from < length && text[from] == ' ')
        from++;
    return from;
}

LONG BreakTeacherText(HPS hps, PCSZ text, LONG width, TeacherLine* lines, LONG limit)
{
    const LONG length = static_cast<LONG>(std::strlen(text));
    LONG count = 0;
    LONG next = SkipSpaces(text, length, 0);
    while (next < length && count < limit) {
        const LONG start = next;
        LONG end = start;
        LONG cursor = start;
        while (cursor < length) {
            const LONG termEnd = TermEnd(text, length, cursor);
            // Measured from the start of the line, so the spaces between its terms count towards
            // the width.
            if (Advance(hps, text + start, termEnd - start) <= width) {
                end = termEnd;
                cursor = SkipSpaces(text, length, termEnd);
                continue;
            }
            if (end == start) {
                // A term too wide for a line of its own: as much of it as
                // fits. Where not even one character fits, nothing does.
                while (end < termEnd && Advance(hps, text + start, CharacterEnd(text, end) - start) <= width)
                    end = CharacterEnd(text, end);
                cursor = end;
            }
            break;
        }
        // Without this stop a width too small for one character would repeat the loop forever.
        if (end == start)
            break;
        lines[count++] = {start, end - start};
        next = SkipSpaces(text, length, cursor);
    }
    return count;
}

RECTL TeacherTextBox(HPS hps, PCSZ text, const RECTL& rect)
{
    TeacherLine lines[TeacherLineLimit];
    const LONG count = BreakTeacherText(hps, text, rect.xRight - rect.xLeft, lines, TeacherLineLimit);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    LONG widest = 0;
    for (LONG i = 0; i < count; i++) {
        const LONG width = Advance(hps, text + lines[i].start, lines[i].count);
        widest = width > widest ? width : widest;
    }
    const LONG middleX = static_cast<LONG>((int64_t(rect.xLeft) + rect.xRight) / 2);
    const LONG middleY = static_cast<LONG>((int64_t(rect.yBottom) + rect.yTop) / 2);
    const LONG height = count * metrics.lMaxBaselineExt;
    // Subtracting the half from the whole keeps an odd size exact: 101 becomes 50 and 51.
    return {middleX - widest / 2, middleY - height / 2, middleX + widest - widest / 2, middleY + height - height / 2};
}

void DrawTeacherText(HPS hps, PCSZ text, const RECTL& rect)
{
    TeacherLine lines[TeacherLineLimit];
    const LONG count = BreakTeacherText(hps, text, rect.xRight - rect.xLeft, lines, TeacherLineLimit);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG step = metrics.lMaxBaselineExt;
    // The middle plus half the block: for 0 to 100 and three lines of 20, top is 80 and the lines
    // fill 80 down to 20.
    const LONG top = static_cast<LONG>((int64_t(rect.yTop) + rect.yBottom + int64_t(count) * step) / 2);
    for (LONG i = 0; i < count; i++) {
        RECTL line = {rect.xLeft, top - (i + 1) * step, rect.xRight, top - i * step};
        WinDrawText(hps, lines[i].count, text + lines[i].start, &line, CLR_NEUTRAL, CLR_BACKGROUND,
                    DT_CENTER | DT_VCENTER);
    }
}
