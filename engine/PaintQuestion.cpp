#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/QuestionKinds.h"
#include "engine/TeacherText.h"
#include "engine/engine.h"
#include "shell/shell.h"

// Room kept free around a question laid out for reading, or made smaller to
// fit, and around the windows it keeps clear of.
static constexpr LONG QuestionMargin = 8;
static constexpr LONG TeacherMargin = 2;

static bool Inside(const RECTL& box, const RECTL& area)
{
    return box.xLeft >= area.xLeft && box.xRight <= area.xRight && box.yBottom >= area.yBottom
           && box.yTop <= area.yTop;
}

// The largest scale not above 1 about centre that keeps the part of the box
// on one side of the centre inside the inner edge on that side.
static double SideScale(double centre, double boxEdge, double innerEdge, bool low)
{
    const bool beyond = low ? boxEdge < innerEdge : boxEdge > innerEdge;
    return beyond ? (centre - innerEdge) / (centre - boxEdge) : 1.0;
}

// Sets the default view of hps so that box, drawn through it, lies inside
// area less margin: scaled down about centre, and moved as well only when the
// centre itself lies outside that room. Leaves the view alone when there is
// no room at all.
static bool FitDrawing(HPS hps, const RECTL& box, const RECTL& area, LONG margin, POINTL centre)
{
    const double left = double(area.xLeft) + margin, right = double(area.xRight) - margin;
    const double bottom = double(area.yBottom) + margin, top = double(area.yTop) - margin;
    const double width = double(box.xRight) - box.xLeft, height = double(box.yTop) - box.yBottom;
    if (right <= left || top <= bottom || width <= 0 || height <= 0)
        return false;

    double scale = std::min({1.0, (right - left) / width, (top - bottom) / height});
    double dx = 0, dy = 0;
    const double cx = centre.x, cy = centre.y;
    if (cx > left && cx < right && cy > bottom && cy < top) {
        scale = std::min({SideScale(cx, box.xLeft, left, true), SideScale(cx, box.xRight, right, false),
                          SideScale(cy, box.yBottom, bottom, true), SideScale(cy, box.yTop, top, false)});
    } else {
        const double scaledLeft = cx + (box.xLeft - cx) * scale, scaledRight = cx + (box.xRight - cx) * scale;
        const double scaledBottom = cy + (box.yBottom - cy) * scale, scaledTop = cy + (box.yTop - cy) * scale;
        dx = scaledLeft < left ? left - scaledLeft : scaledRight > right ? right - scaledRight : 0;
        dy = scaledBottom < bottom ? bottom - scaledBottom : scaledTop > top ? top - scaledTop : 0;
    }
    // Rounded down, so that the fixed-point scale never lets the box out again.
    const FIXED fixedScale = static_cast<FIXED>(std::floor(scale * 65536));
    if (!(fixedScale > 0))
        return false;
    const FIXED factors[2] = {fixedScale, fixedScale};
    const POINTL shift = {static_cast<LONG>(std::lround(dx)), static_cast<LONG>(std::lround(dy))};
    MATRIXLF view = {};
    GpiScale(hps, &view, TRANSFORM_REPLACE, factors, &centre);
    GpiTranslate(hps, &view, TRANSFORM_ADD, &shift);
    return GpiSetDefaultViewMatrix(hps, 9, &view, TRANSFORM_REPLACE);
}

// How large a question laid out for reading may grow: text of the default
// font to about the size a child reads from a metre away, the large font a
// little past its own size.
static constexpr double DefaultFontReadingPixels = 28;
static constexpr double LargeFontReadingPixels = 60;

// A question laid out for reading is drawn as in a window of at most this
// size, where the drawers' figures lie close to their text, and the view
// brings it to the room.
static constexpr LONG ReadingDrawingWidth = 640;
static constexpr LONG ReadingDrawingHeight = 420;

static RECTL ReadingDrawingArea(const RECTL& area)
{
    return {area.xLeft, area.yBottom, area.xLeft + std::min(area.xRight - area.xLeft, ReadingDrawingWidth),
            area.yBottom + std::min(area.yTop - area.yBottom, ReadingDrawingHeight)};
}

static LONG EmHeight(HPS hps)
{
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    return metrics.lEmHeight;
}

// The largest scale the kind's text may reach; leaves the default font selected.
static double ReadingScaleCap(HPS hps)
{
    const QuestionKind* entry = FindQuestionKind(CurrentKind);
    const bool large = !entry || entry->font == LargeFont;
    if (large)
        UseLargeFont(hps);
    const LONG em = EmHeight(hps);
    UseDefaultFont(hps);
    if (em <= 0)
        return 1.0;
    return std::max(1.0, (large ? LargeFontReadingPixels : DefaultFontReadingPixels) / em);
}

static bool Overlaps(const RECTL& a, const RECTL& b)
{
    return a.xLeft < b.xRight && b.xLeft < a.xRight && a.yBottom < b.yTop && b.yBottom < a.yTop;
}

static RECTL Grown(const RECTL& r, LONG by)
{
    return {r.xLeft - by, r.yBottom - by, r.xRight + by, r.yTop + by};
}

// The room of the question area and the windows standing in it: the button
// strip along the top and the answer line along the bottom narrow the room;
// any other shown child (the teacher window) is kept clear of.
struct QuestionRoom {
    RECTL free;
    RECTL obstacles[4];
    int obstacleCount;
};

static QuestionRoom FindQuestionRoom(HWND client, const RECTL& area)
{
    QuestionRoom room = {area, {}, 0};
    for (HWND child = WinQueryWindow(client, QW_TOP); child != NULLHANDLE; child = WinQueryWindow(child, QW_NEXT)) {
        if (!WinIsWindowVisible(child))
            continue;
        SWP place = {};
        if (!WinQueryWindowPos(child, &place) || place.cx <= 0 || place.cy <= 0)
            continue;
        const RECTL r = {place.x, place.y, place.x + place.cx, place.y + place.cy};
        if (r.yTop >= area.yTop)
            room.free.yTop = std::min(room.free.yTop, r.yBottom);
        else if (child == AnswerLine)
            room.free.yBottom = std::max(room.free.yBottom, r.yTop);
        else if (room.obstacleCount < 4)
            room.obstacles[room.obstacleCount++] = r;
    }
    return room;
}

struct Placement {
    double scale;
    double dx, dy;
};

// The box centred in region at the largest scale up to cap that fits it.
static bool PlaceIn(const RECTL& box, const RECTL& region, double cap, Placement* placement)
{
    const double width = double(box.xRight) - box.xLeft, height = double(box.yTop) - box.yBottom;
    const double roomWidth = double(region.xRight) - region.xLeft, roomHeight = double(region.yTop) - region.yBottom;
    if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0)
        return false;
    const double scale = std::floor(std::min({cap, roomWidth / width, roomHeight / height}) * 65536) / 65536;
    if (!(scale > 0))
        return false;
    // Whole pixels, so that the box keeps its place across the paints.
    placement->scale = scale;
    placement->dx = std::floor((double(region.xLeft) + region.xRight) / 2 - (double(box.xLeft) + box.xRight) * scale / 2);
    placement->dy = std::floor((double(region.yBottom) + region.yTop) / 2 - (double(box.yBottom) + box.yTop) * scale / 2);
    return true;
}

// A coordinate in whole pixels, kept in range however far a damaged
// question reaches.
static LONG Pixels(double value)
{
    constexpr double Limit = 1 << 30;
    return static_cast<LONG>(std::clamp(value, -Limit, Limit));
}

static RECTL Placed(const RECTL& box, const Placement& p)
{
    return {Pixels(std::floor(box.xLeft * p.scale + p.dx)), Pixels(std::floor(box.yBottom * p.scale + p.dy)),
            Pixels(std::ceil(box.xRight * p.scale + p.dx)), Pixels(std::ceil(box.yTop * p.scale + p.dy))};
}

// Sets the default view that shows box as large as the room and cap allow,
// centred in the room and clear of the windows in it: tried in the whole
// room and beside each window, the largest wins, the whole room on a tie.
static bool LayOutForReading(HPS hps, const RECTL& box, const QuestionRoom& room, double cap)
{
    const RECTL free = Grown(room.free, -QuestionMargin);
    RECTL regions[1 + 4 * 4];
    int regionCount = 0;
    regions[regionCount++] = free;
    for (int i = 0; i < room.obstacleCount; i++) {
        const RECTL o = Grown(room.obstacles[i], QuestionMargin);
        regions[regionCount++] = {free.xLeft, std::max(free.yBottom, o.yTop), free.xRight, free.yTop};
        regions[regionCount++] = {free.xLeft, free.yBottom, std::min(free.xRight, o.xLeft), free.yTop};
        regions[regionCount++] = {free.xLeft, free.yBottom, free.xRight, std::min(free.yTop, o.yBottom)};
        regions[regionCount++] = {std::max(free.xLeft, o.xRight), free.yBottom, free.xRight, free.yTop};
    }
    bool found = false;
    Placement best = {};
    for (int r = 0; r < regionCount; r++) {
        Placement p = {};
        if (!PlaceIn(box, regions[r], cap, &p) || (found && p.scale <= best.scale))
            continue;
        const RECTL placed = Placed(box, p);
        bool clear = true;
        for (int i = 0; i < room.obstacleCount && clear; i++)
            clear = !Overlaps(placed, room.obstacles[i]);
        if (clear) {
            best = p;
            found = true;
        }
    }
    if (!found)
        return false;
    const FIXED fixedScale = static_cast<FIXED>(best.scale * 65536);
    const FIXED factors[2] = {fixedScale, fixedScale};
    const POINTL origin = {0, 0};
    const POINTL shift = {Pixels(best.dx), Pixels(best.dy)};
    MATRIXLF view = {};
    GpiScale(hps, &view, TRANSFORM_REPLACE, factors, &origin);
    GpiTranslate(hps, &view, TRANSFORM_ADD, &shift);
    return GpiSetDefaultViewMatrix(hps, 9, &view, TRANSFORM_REPLACE);
}

static void SetMeasuring(HPS hps, bool on)
{
    GpiSetDrawControl(hps, DCTL_DISPLAY, on ? DCTL_OFF : DCTL_ON);
    GpiSetDrawControl(hps, DCTL_BOUNDARY, on ? DCTL_ON : DCTL_OFF);
    GpiResetBoundaryData(hps);
}

void PaintQuestion(HWND hwnd, HPS hps)
{
    WinBeginPaint(hwnd, hps, nullptr);
    WinQueryWindowRect(hwnd, &PaintRect);
    WinFillRect(hps, &PaintRect, CLR_WHITE);
    GpiSetColor(hps, CLR_BLACK);

    WinQueryWindowRect(TeacherClient, &TeacherRect);

    // Both drawings start from the line step and width the paint starts
    // with, before any font of this paint is selected. Laid out for reading,
    // that is always the default font's: the first paint after a resize
    // would otherwise start from the window's layout value and place the
    // figure higher than the paint after it, and "Answer" would move it.
    if (LayoutForReading)
        UseDefaultFont(hps);
    const LONG startHeight = CharHeight;
    const LONG startWidth = CharWidth;
    const RECTL questionArea = PaintRect;
    RECTL teacherArea = TeacherRect;
    const RECTL drawingArea = LayoutForReading ? ReadingDrawingArea(questionArea) : questionArea;
    PaintRect = drawingArea;

    // The question is first drawn unseen to learn how far it reaches; the
    // drawer gives the same picture on every paint, so the seen drawing
    // repeats it, made smaller where it would leave its window.
    KeepTeacherText("");
    const LONG mainState = GpiSavePS(hps);
    const LONG teacherState = GpiSavePS(TeacherPS);
    SetMeasuring(hps, true);
    SetMeasuring(TeacherPS, true);
    // Laid out for reading, the question is measured with its answer, so
    // that showing the answer later moves and resizes nothing.
    const USHORT answerShown = ShowAnswer;
    if (LayoutForReading)
        ShowAnswer = 1;
    DrawQuestion(hps);
    ShowAnswer = answerShown;
    const POINTL centre = FigureCentre();
    RECTL questionBox = {}, teacherBox = {};
    const bool questionDrawn = GpiQueryBoundaryData(hps, &questionBox);
    const bool teacherDrawn = GpiQueryBoundaryData(TeacherPS, &teacherBox);
    SetMeasuring(hps, false);
    SetMeasuring(TeacherPS, false);
    GpiRestorePS(hps, mainState);
    GpiRestorePS(TeacherPS, teacherState);

    // The teacher window takes the room its answer needs before the
    // question is kept clear of it; what it then cannot hold is drawn
    // smaller.
    if (SizeTeacherWindow(hwnd)) {
        WinQueryWindowRect(TeacherClient, &teacherArea);
        teacherBox = TeacherTextBox(TeacherPS, LastTeacherText(), teacherArea);
    }
    TeacherRect = teacherArea;
    WinFillRect(TeacherPS, &TeacherRect, CLR_WHITE);

    if (questionDrawn && LayoutForReading)
        LayOutForReading(hps, questionBox, FindQuestionRoom(hwnd, questionArea),
                         LargeQuestions ? ReadingScaleCap(hps) : 1.0);
    PaintRect = drawingArea;
    CharHeight = startHeight;
    CharWidth = startWidth;
    // Drawn where its drawer puts it, the question still stays above the answer line.
    RECTL fitArea = questionArea;
    fitArea.yBottom = FindQuestionRoom(hwnd, questionArea).free.yBottom;
    if (questionDrawn && !LayoutForReading && !Inside(questionBox, fitArea))
        FitDrawing(hps, questionBox, fitArea, QuestionMargin, centre);
    if (teacherDrawn && !Inside(teacherBox, teacherArea)) {
        const POINTL teacherCentre = {static_cast<LONG>((int64_t(teacherArea.xLeft) + teacherArea.xRight) / 2),
                                      static_cast<LONG>((int64_t(teacherArea.yBottom) + teacherArea.yTop) / 2)};
        // Under the smaller view the window shows a larger rectangle of the
        // teacher's world, and the teacher line is centred and clipped in it.
        if (FitDrawing(TeacherPS, teacherBox, teacherArea, TeacherMargin, teacherCentre)) {
            POINTL corners[2] = {{teacherArea.xLeft, teacherArea.yBottom}, {teacherArea.xRight, teacherArea.yTop}};
            GpiConvert(TeacherPS, CVTC_DEVICE, CVTC_WORLD, 2, corners);
            TeacherRect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        }
    }
    DrawQuestion(hps);
    GpiSetDefaultViewMatrix(hps, 0, nullptr, TRANSFORM_REPLACE);
    GpiSetDefaultViewMatrix(TeacherPS, 0, nullptr, TRANSFORM_REPLACE);
    TeacherRect = teacherArea;

    WinEndPaint(hps);
}

void DrawQuestion(HPS hps)
{
    LookUpAnswerTexts();
    if (NewQuestion)
        CurrentQuestionOrigin = {CurrentKind, QuizzleStreamState(), StudentProfile, PaintRect, CharHeight};

    PaintRect.yTop += 4 * CharHeight;

    UseLargeFont(hps);
    if (const QuestionKind* entry = FindQuestionKind(CurrentKind)) {
        if (entry->font == DefaultFont)
            UseDefaultFont(hps);
        if (entry->drawer)
            entry->drawer(hps);
    } else if (CurrentKind == 0 && NewQuestion) {
        // "Next Question" found no kind switched on; at start nothing was asked.
        DrawNoKindsMessage(hps);
    }
    UseDefaultFont(hps);
}
