#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "shell/shell.h"

// Room kept free around a picture that had to be made smaller to fit.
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
// centre itself lies outside that room; then raised by lift. Leaves the view
// alone when there is no room at all.
static bool FitDrawing(HPS hps, const RECTL& box, const RECTL& area, LONG margin, POINTL centre, LONG lift = 0)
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
    const POINTL shift = {static_cast<LONG>(std::lround(dx)), static_cast<LONG>(std::lround(dy)) + lift};
    MATRIXLF view = {};
    GpiScale(hps, &view, TRANSFORM_REPLACE, factors, &centre);
    GpiTranslate(hps, &view, TRANSFORM_ADD, &shift);
    return GpiSetDefaultViewMatrix(hps, 9, &view, TRANSFORM_REPLACE);
}

// The question is drawn as in a window above the answer line: the drawers
// see a window that ends at the line's top, and the view raises what they
// draw by the line's height.
static LONG AnswerLineTop()
{
    if (AnswerLine == NULLHANDLE || !WinIsWindowVisible(AnswerLine))
        return 0;
    SWP line = {};
    WinQueryWindowPos(AnswerLine, &line);
    return std::max<LONG>(0, line.y + line.cy);
}

static void RaiseView(HPS hps, LONG lift)
{
    const POINTL shift = {0, lift};
    MATRIXLF view = {};
    GpiTranslate(hps, &view, TRANSFORM_REPLACE, &shift);
    GpiSetDefaultViewMatrix(hps, 9, &view, TRANSFORM_REPLACE);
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
    const LONG lift = std::min(AnswerLineTop(), PaintRect.yTop);
    PaintRect.yTop -= lift;

    WinQueryWindowRect(TeacherClient, &TeacherRect);
    WinFillRect(TeacherPS, &TeacherRect, CLR_WHITE);

    // Both drawings start from the line step and width the paint starts
    // with, before any font of this paint is selected.
    const LONG startHeight = CharHeight;
    const LONG startWidth = CharWidth;
    const RECTL questionArea = PaintRect;
    const RECTL teacherArea = TeacherRect;

    // The question is first drawn unseen to learn how far it reaches; the
    // drawer gives the same picture on every paint, so the seen drawing
    // repeats it, made smaller where it would leave its window.
    const LONG mainState = GpiSavePS(hps);
    const LONG teacherState = GpiSavePS(TeacherPS);
    SetMeasuring(hps, true);
    SetMeasuring(TeacherPS, true);
    DrawQuestion(hps);
    const POINTL centre = FigureCentre();
    RECTL questionBox = {}, teacherBox = {};
    const bool questionDrawn = GpiQueryBoundaryData(hps, &questionBox);
    const bool teacherDrawn = GpiQueryBoundaryData(TeacherPS, &teacherBox);
    SetMeasuring(hps, false);
    SetMeasuring(TeacherPS, false);
    GpiRestorePS(hps, mainState);
    GpiRestorePS(TeacherPS, teacherState);
    PaintRect = questionArea;
    CharHeight = startHeight;
    CharWidth = startWidth;

    const bool fitted = questionDrawn && !Inside(questionBox, questionArea) &&
                        FitDrawing(hps, questionBox, questionArea, QuestionMargin, centre, lift);
    if (!fitted && lift > 0)
        RaiseView(hps, lift);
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

QuestionOrigin CurrentQuestionOrigin = {};

void DrawQuestion(HPS hps)
{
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
