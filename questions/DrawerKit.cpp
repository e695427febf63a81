/*
 * Holds the small helpers the question drawers share: placing and measuring text, stroking rules
 * and dots, wording numbers and units, and building looked-up answers. Text goes to the surface by
 * its byte length from TextLength, and the functions that start or end text elsewhere work out a
 * start point first. Several helpers hand data on through the presentation space itself, in its
 * current position, colour and transform, so the order of calls matters. The number writers fill a
 * buffer owned by the caller and cut the text at the size given.
 */
#include "questions/DrawerKit.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shell/shell.h"

LONG TextLength(PCSZ text)
{
    return static_cast<LONG>(std::strlen(text));
}

// The lower bound is tested first, so lo wins for a value below it even if lo were above hi.
// Clamp(9, 0, 6) gives 6 and Clamp(-1, 0, 6) gives 0.
LONG Clamp(LONG value, LONG lo, LONG hi)
{
    return value < lo ? lo : value > hi ? hi : value;
}

void DrawTextAt(HPS hps, LONG x, LONG y, PCSZ text)
{
    const POINTL at = {x, y};
    GpiCharStringAt(hps, &at, TextLength(text), text);
}

// A frame's turn reads from below for angles in (-90, 90] and from the right
// at 90; everything from just past 90 to 270 would read upside down or from
// the left.
static bool TurnedPastReading(const MATRIXLF& m)
{
    // The first matrix row is where the frame's x axis points, its cosine and then its sine. At 90
    // degrees the cosine is 0 and the sine positive, which still reads; at 270 the sine is
    // negative, which does not.
    return m.fxM11 < 0 || (m.fxM11 == 0 && m.fxM12 < 0);
}

void DrawUprightTextAt(HPS hps, LONG x, LONG y, PCSZ text)
{
    MATRIXLF m = {};
    GpiQueryModelTransformMatrix(hps, 9, &m);
    if (!TurnedPastReading(m)) {
        DrawTextAt(hps, x, y, text);
        return;
    }
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(text), text, TXTBOX_COUNT, box);
    // The text box is relative to the start point, so adding x and y gives the middle in the
    // frame's own coordinates. The matrix then carries it out of the frame: its multipliers are
    // fixed point, with 65536 for 1, while lM31 and lM32 are plain units and are added undivided.
    const double mx = x + (box[TXTBOX_BOTTOMLEFT].x + box[TXTBOX_TOPRIGHT].x) / 2.0;
    const double my = y + (box[TXTBOX_BOTTOMLEFT].y + box[TXTBOX_TOPRIGHT].y) / 2.0;
    // The turn is added after the frame's, so it turns about the middle as
    // the frame has placed it.
    const POINTL middle = {
        static_cast<LONG>(std::lround((mx * m.fxM11 + my * m.fxM21) / 65536.0 + m.lM31)),
        static_cast<LONG>(std::lround((mx * m.fxM12 + my * m.fxM22) / 65536.0 + m.lM32))};
    RotateAbout(hps, 180, middle);
    DrawTextAt(hps, x, y, text);
    // The same pivot is turned back, so that the caller's frame is in force again for whatever is
    // drawn next.
    RotateAbout(hps, -180, middle);
}

// Only x is taken from the current position, which GpiCharStringAt leaves at the end of its
// string. Nothing may move that position between the previous text and this call.
void DrawTextAfter(HPS hps, LONG y, PCSZ text)
{
    POINTL at = {};
    GpiQueryCurrentPosition(hps, &at);
    at.y = y;
    GpiCharStringAt(hps, &at, TextLength(text), text);
}

LONG DrawTextEnding(HPS hps, LONG x, LONG y, PCSZ text)
{
    POINTL at = {x, y};
    DrawTextEndingAt(hps, &at, TextLength(text), text);
    // DrawTextEndingAt writes the start point back into at, so x has to be read after the call.
    return at.x;
}

LONG DrawNumberEnding(HPS hps, LONG x, LONG y, long long value)
{
    // The longest 64-bit value takes 20 characters with its sign, so 32 bytes hold it and its
    // terminator.
    CHAR text[32];
    std::snprintf(text, sizeof(text), "%lld", value);
    return DrawTextEnding(hps, x, y, text);
}

// The y of p is not read, because the height comes from baseline. With CharWidth 10, CharHeight
// 20, p.x 100 and baseline 50, the text starts at (105, 60); if it ends at x 115, p becomes (120,
// 50).
void DrawOperator(HPS hps, POINTL& p, LONG baseline, PCSZ text)
{
    const POINTL at = {p.x + CharWidth / 2, baseline + CharHeight / 2};
    GpiCharStringAt(hps, &at, TextLength(text), text);
    POINTL end;
    GpiQueryCurrentPosition(hps, &end);
    p = {end.x + CharWidth / 2, baseline};
}

// The points must hold at least one entry, since the first is read before count is looked at.
// Geometric width has an effect on a stroked path but not on plain lines, which is why the lines
// are collected in a path first.
void StrokeRule(HPS hps, const POINTL* points, LONG count)
{
    GpiBeginPath(hps, 1);
    GpiMove(hps, &points[0]);
    for (LONG i = 1; i < count; i++)
        GpiLine(hps, &points[i]);
    GpiEndPath(hps);
    GpiSetLineWidthGeom(hps, 4);
    GpiStrokePath(hps, 1, 0);
}

void StrokeRule(HPS hps, LONG x1, LONG x2, LONG y)
{
    const POINTL points[2] = {{x1, y}, {x2, y}};
    StrokeRule(hps, points, 2);
}

// GpiFullArc centres on the current position and leaves it there. Callers such as DrawAngle rely
// on this and draw a line from the dot without another move.
void DrawDot(HPS hps, POINTL at)
{
    GpiMove(hps, &at);
    GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(2, 0));
}

void DrawPointDot(HPS hps, POINTL at)
{
    GpiMove(hps, &at);
    GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(4, 0));
}

// The offset is truncated before the centre is added, so a figure has the same shape wherever its
// centre lies. Radius 10 at 135 degrees gives about (-7.07, 7.07) and so the offset (-7, 7).
POINTL PointOnCircle(POINTL centre, LONG radius, double degrees)
{
    const double radians = degrees * KitPi / 180;
    return {centre.x + static_cast<LONG>(radius * std::cos(radians)),
            centre.y + static_cast<LONG>(radius * std::sin(radians))};
}

// The question arrives already looked up, unlike the answer rows below. The colour stays black
// afterwards, so a caller that wants another one for its figure must set it.
void DrawNamingQuestion(HPS hps, PCSZ question)
{
    GpiSetColor(hps, CLR_BLACK);
    DrawTextAt(hps, 100, 4 * CharHeight, question);
}

// Each explanation has a fixed row, so a null first line leaves a gap and does not move the second
// up. The colours carry meaning: screen readers take the answer from the red text and the
// explanation from the blue.
void DrawNamingAnswer(HPS hps, PCSZ context, LONG x, PCSZ answer, PCSZ explanation1, PCSZ explanation2)
{
    GpiSetColor(hps, CLR_RED);
    DrawTextAt(hps, x, 3 * CharHeight, WinNlsText(context, answer));
    GpiSetColor(hps, CLR_BLUE);
    if (explanation1)
        DrawTextAt(hps, x, 2 * CharHeight, WinNlsText(context, explanation1));
    if (explanation2)
        DrawTextAt(hps, x, CharHeight, WinNlsText(context, explanation2));
}

void ShowTeacherAnswer(PCSZ text)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(TeacherPS, TextLength(text), text, TXTBOX_COUNT, box);
    // The x of TXTBOX_CONCAT is where a following text would start, that is, the full advance
    // width. A text exactly as wide as the window still counts as one line.
    if (box[TXTBOX_CONCAT].x <= TeacherRect.xRight - TeacherRect.xLeft)
        ShowTeacherLine(text);
    else
        ShowWrappedText(TeacherPS, text);
}

void SayQuestion(HPS hps, PCSZ words)
{
    GpiSetQuestionWords(hps, words);
}

void DescribeFigure(HPS hps, PCSZ words)
{
    GpiAddFigureWords(hps, words);
}

void SayAnswer(HPS hps, PCSZ words)
{
    GpiSetAnswerWords(hps, words);
}

void SayExplanation(HPS hps, PCSZ words)
{
    GpiSetExplanationWords(hps, words);
}

// The buffer must already hold a terminated string, empty at the start, because its length decides
// where the new words go. With size 8 and "abcde" in it, 3 bytes are left, enough for two more
// characters and the terminator.
void AppendWords(PSZ buffer, size_t size, PCSZ format, ...)
{
    const size_t used = std::strlen(buffer);
    if (used + 1 >= size)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer + used, size - used, format, args);
    va_end(args);
}

void UseLanguageDecimal(PSZ text)
{
    COUNTRYINFO country = {};
    ULONG got = 0;
    DosQueryCtryInfo(sizeof(country), &country, &got);
    // The structure starts zeroed, so a query that fills in nothing leaves the sign empty and the
    // text keeps its points.
    if (country.szDecimal[0] == '\0' || country.szDecimal[0] == '.')
        return;
    // Each point in the text is replaced, not just the first, so the text should hold the number
    // alone. One character takes the place of another and the length stays the same.
    for (PSZ p = text; *p; p++) {
        if (*p == '.')
            *p = country.szDecimal[0];
    }
}

// The size must be at least 1, so that the text is terminated before UseLanguageDecimal walks it.
// With a comma as the sign, 3.14159 and "%.2f" give "3,14".
void FormatDecimal(PSZ text, size_t size, PCSZ format, double value)
{
    std::snprintf(text, size, format, value);
    UseLanguageDecimal(text);
}

// The looked-up text is itself the format, so a translation must keep two %s, the amount before
// the unit.
void FormatMeasure(PSZ text, size_t size, PCSZ amount, PCSZ unit)
{
    //: An amount and its unit's sign, as in "55hm" or "9498.50hm²"; a language that parts them writes "%s %s"
    //: with a no-break space.
    std::snprintf(text, size, WinNlsText("Units", "%s%s"), amount, unit);
}

void FormatMeasure(PSZ text, size_t size, LONG amount, PCSZ unit)
{
    CHAR number[24];
    std::snprintf(number, sizeof(number), "%ld", static_cast<long>(amount));
    FormatMeasure(text, size, number, unit);
}

// Each English suffix is a text of its own, chosen by the English rule
// (71st, 72nd, 73rd, but 11th to 13th); a language writes them its own way,
// all alike where it has one form.
void FormatOrdinal(PSZ text, size_t size, LONG number)
{
    // Widened before it is negated, because the lowest 32-bit value has no positive counterpart in
    // its own type.
    const long long n = number < 0 ? -static_cast<long long>(number) : number;
    PCSZ form = WinNlsText("Ordinals", "%dth");
    // The last two digits are tested before the last one: 111 leaves 11 and stays "111th", while
    // 121 leaves 21 and goes on to "121st".
    if (n % 100 < 11 || n % 100 > 13) {
        switch (n % 10) {
            case 1:
                form = WinNlsText("Ordinals", "%dst");
                break;
            case 2:
                form = WinNlsText("Ordinals", "%dnd");
                break;
            case 3:
                form = WinNlsText("Ordinals", "%drd");
                break;
            default:
                break;
        }
    }
    // The number is printed with its sign; n served just to choose the suffix, so -1 gives "-1st".
    std::snprintf(text, size, form, static_cast<int>(number));
}

// Works on a copy, so the caller's table entry is unchanged and fields other than the three texts
// carry over. An empty text stays empty without a lookup, and a translation longer than its field
// is cut.
AnswerUnit LookedUpUnit(PCSZ context, const AnswerUnit& unit)
{
    AnswerUnit looked = unit;
    if (unit.Abbreviation[0] != '\0')
        std::snprintf(looked.Abbreviation, sizeof(looked.Abbreviation), "%s", WinNlsText(context, unit.Abbreviation));
    if (unit.Name[0] != '\0')
        std::snprintf(looked.Name, sizeof(looked.Name), "%s", WinNlsText(context, unit.Name));
    if (unit.Plural[0] != '\0')
        std::snprintf(looked.Plural, sizeof(looked.Plural), "%s", WinNlsText(context, unit.Plural));
    return looked;
}

// Choices beyond AnswerMaxChoices are dropped. The order is kept and correct is passed on as
// given, so it must be the index of one of the choices taken.
ExpectedAnswerRecord LookedUpChoiceAnswer(PCSZ context, const PCSZ* choices, int count, int correct)
{
    PCSZ looked[AnswerMaxChoices] = {};
    const int taken = count < AnswerMaxChoices ? count : AnswerMaxChoices;
    for (int i = 0; i < taken; i++)
        looked[i] = WinNlsText(context, choices[i]);
    return ChoiceAnswer(looked, taken, correct);
}
