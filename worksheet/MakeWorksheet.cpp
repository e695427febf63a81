#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "shell/shell.h"
#include "worksheet/WorksheetLayout.h"
#include "worksheet/worksheet.h"

namespace {

// Every cell is drawn as a paint of a question area of this size would draw it.
constexpr RECTL QuestionArea = {0, 0, 640, 480};
// A cell whose question draws nothing is given another; its kind is left out
// of the sheet's choice from then on, so every cell finds a kind that draws
// within as many tries as there are kinds.
constexpr LONG TriesPerCell = QuestionKindCount + 1;
// Room kept around what a question draws.
constexpr LONG BoundsPad = 4;
// A second measuring area is twice this much higher, so that a figure drawn
// about its centre rises by this much.
constexpr LONG FigureRise = 40;

constexpr LONG TitleFont = 1;
constexpr LONG PlainFont = 2;
constexpr LONG TitlePixels = 22;
constexpr LONG PlainPixels = 13;
constexpr LONG NumberPixels = 15;
constexpr LONG NameRuleLength = 300;

// A seed for every cell and try, spread over the whole 32 bits so that
// neighbouring cells do not start their streams alike.
uint32_t CellSeed(uint32_t seed, LONG index, LONG attempt)
{
    uint64_t z = (uint64_t(seed) << 32) + uint64_t(index) * TriesPerCell + uint64_t(attempt) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return uint32_t(z ^ (z >> 31));
}

// Draws the question of CurrentKind into hps as the paint routine does in a
// window whose rectangle is area, starting with the line step lineStep.
void DrawCell(HPS hps, RECTL area, LONG lineStep)
{
    PaintRect = area;
    CharHeight = lineStep;
    GpiSetColor(hps, CLR_BLACK);
    GpiSetLineType(hps, LINETYPE_SOLID);
    DrawQuestion(hps);
}

// The line step a window's paint starts with after a resize: M + M / 2.
LONG LayoutLineStep(HPS hps)
{
    UseDefaultFont(hps);
    return CharHeight + CharHeight / 2;
}

// The cell's question again, as its selection left the engine.
void RestartCell(const WorksheetCell& cell)
{
    CurrentKind = cell.kind;
    AnswerReal = 0.0;
    AnswerValue = {0, 0, 0};
    NewQuestion = 1;
    ShowAnswer = 0;
    QuizzleRestoreStream(cell.stream);
}

// The box of every drawing call that leaves a mark, of the question as now
// shown, drawn in area where nothing is shown; a drawing of more calls than
// the space keeps apart comes as one box.
std::vector<RECTL> DrawnBoxes(HPS info, RECTL area, LONG lineStep)
{
    GpiResetBoundaryData(info);
    DrawCell(info, area, lineStep);
    const LONG count = GpiQueryBoundaryBoxes(info, 0, nullptr);
    if (count == GPI_ALTERROR) {
        RECTL all;
        return GpiQueryBoundaryData(info, &all) ? std::vector<RECTL>{all} : std::vector<RECTL>{};
    }
    std::vector<RECTL> boxes(static_cast<size_t>(count));
    GpiQueryBoundaryBoxes(info, count, boxes.data());
    return boxes;
}

// The box around all of boxes; FALSE when there are none.
BOOL Enclose(const std::vector<RECTL>& boxes, RECTL& around)
{
    if (boxes.empty())
        return FALSE;
    around = boxes[0];
    for (const RECTL& box : boxes) {
        around.xLeft = std::min(around.xLeft, box.xLeft);
        around.yBottom = std::min(around.yBottom, box.yBottom);
        around.xRight = std::max(around.xRight, box.xRight);
        around.yTop = std::max(around.yTop, box.yTop);
    }
    return TRUE;
}

// The area the cell's question and answer are drawn in: the question area,
// lowered so that a figure stands close above its text.
RECTL CellArea(HPS info, LONG lineStep)
{
    const std::vector<RECTL> low = DrawnBoxes(info, QuestionArea, lineStep);
    RECTL higher = QuestionArea;
    higher.yTop += 2 * FigureRise;
    const std::vector<RECTL> high = DrawnBoxes(info, higher, lineStep);
    RECTL area = QuestionArea;
    if (low.empty() || low.size() != high.size())
        return area;
    // Half a line apart: as close as the lines of the text themselves.
    area.yTop = area.yBottom
                + FigureAreaHeight(low.data(), high.data(), static_cast<LONG>(low.size()),
                                   QuestionArea.yTop - QuestionArea.yBottom, FigureRise, lineStep / 2);
    return area;
}

// Chooses the cell's question as "Next Question" does, then draws it and its
// answer where nothing is shown, keeping their area and what they mark.
// FALSE when the question marks nothing; its kind is then no longer chosen.
BOOL MeasureCell(HPS info, LONG lineStep, uint32_t seed, WorksheetCell& cell)
{
    QuizzleSeed(seed);
    SelectQuestion();
    const QuestionKind* entry = FindQuestionKind(CurrentKind);
    if (!entry)
        return FALSE;
    cell.stream = QuizzleStreamState();
    DrawCell(info, QuestionArea, lineStep);
    ShowAnswer = 1;
    cell.area = CellArea(info, lineStep);
    ShowAnswer = 0;
    std::vector<RECTL> drawn = DrawnBoxes(info, cell.area, lineStep);
    ShowAnswer = 1;
    const std::vector<RECTL> answered = DrawnBoxes(info, cell.area, lineStep);
    drawn.insert(drawn.end(), answered.begin(), answered.end());
    RECTL bounds;
    if (!Enclose(drawn, bounds)) {
        StudentProfile.*entry->flag = 0;
        return FALSE;
    }
    cell.kind = CurrentKind;
    cell.bounds = {bounds.xLeft - BoundsPad, bounds.yBottom - BoundsPad, bounds.xRight + BoundsPad,
                   bounds.yTop + BoundsPad};
    cell.largeFont = entry->font == LargeFont;
    return TRUE;
}

void DefineFont(HPS hps, LONG lcid, const char* face)
{
    FATTRS attributes = {};
    attributes.usRecordLength = sizeof(FATTRS);
    std::snprintf(attributes.szFacename, sizeof(attributes.szFacename), "%s", face);
    attributes.usCodePage = static_cast<USHORT>(GpiQueryCp(hps));
    attributes.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
    GpiCreateLogFont(hps, nullptr, lcid, &attributes);
}

// Text in one of the sheet's fonts; with alignRight the text ends at x.
// The x just after the text.
LONG DrawSheetText(HPS hps, LONG lcid, LONG pixels, LONG x, LONG y, PCSZ text, bool alignRight)
{
    GpiSetCharSet(hps, lcid);
    const SIZEF box = {MAKEFIXED(pixels, 0), MAKEFIXED(pixels, 0)};
    GpiSetCharBox(hps, &box);
    const LONG length = static_cast<LONG>(std::strlen(text));
    POINTL extent[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, length, text, TXTBOX_COUNT, extent);
    const POINTL start = {alignRight ? x - extent[TXTBOX_CONCAT].x : x, y};
    GpiCharStringAt(hps, &start, length, text);
    GpiSetCharSet(hps, LCID_DEFAULT);
    return start.x + extent[TXTBOX_CONCAT].x;
}

void DrawRule(HPS hps, LONG color, POINTL from, POINTL to)
{
    GpiSetColor(hps, color);
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

void SetView(HPS hps, double scale, LONG dx, LONG dy)
{
    const FIXED s = static_cast<FIXED>(scale * 65536.0);
    const MATRIXLF view = {s, 0, 0, 0, s, 0, dx, dy, 1};
    GpiSetDefaultViewMatrix(hps, 9, &view, TRANSFORM_REPLACE);
}

// The header, the footer and the page number of one page.
void DrawPageFrame(HPS hps, const WorksheetRequest& request, WorksheetPage page, bool key, LONG number, LONG pages)
{
    SetView(hps, 1.0, 0, 0);
    GpiSetColor(hps, CLR_BLACK);
    const LONG left = WorksheetMargin;
    const LONG right = page.width - WorksheetMargin;
    const LONG titleLine = page.height - WorksheetMargin - TitlePixels;
    CHAR text[sizeof(request.title) + 32];
    if (key)
        std::snprintf(text, sizeof(text), WinNlsText("Worksheet", "%s - Answer Key"), request.title);
    else
        std::snprintf(text, sizeof(text), "%s", request.title);
    DrawSheetText(hps, TitleFont, TitlePixels, left, titleLine, text, false);
    DrawSheetText(hps, PlainFont, PlainPixels, right, titleLine, request.date, true);

    const LONG nameLine = titleLine - 2 * TitlePixels;
    if (!key) {
        const LONG after =
            DrawSheetText(hps, PlainFont, PlainPixels + 2, left, nameLine, WinNlsText("Worksheet", "Name:"), false);
        DrawRule(hps, CLR_BLACK, {after + 6, nameLine - 2}, {after + 6 + NameRuleLength, nameLine - 2});
    }
    // Under the name line's descenders, at the header's foot.
    const LONG headerRule = page.height - WorksheetMargin - WorksheetHeaderHeight + 4;
    DrawRule(hps, CLR_DARKGRAY, {left, headerRule}, {right, headerRule});

    GpiSetColor(hps, CLR_DARKGRAY);
    std::snprintf(text, sizeof(text), WinNlsText("Worksheet", "Seed %lu"), static_cast<unsigned long>(request.seed));
    DrawSheetText(hps, PlainFont, PlainPixels - 2, left, WorksheetMargin, text, false);
    // The key is numbered on its own, so that "of" counts the pages a pupil
    // gets.
    std::snprintf(text, sizeof(text),
                  key ? WinNlsText("Worksheet", "Key, page %ld of %ld") : WinNlsText("Worksheet", "Page %ld of %ld"),
                  static_cast<long>(number), static_cast<long>(pages));
    DrawSheetText(hps, PlainFont, PlainPixels - 2, right, WorksheetMargin, text, true);
    GpiSetColor(hps, CLR_BLACK);
}

void DrawCellNumber(HPS hps, const WorksheetCell& cell, LONG number)
{
    SetView(hps, 1.0, 0, 0);
    GpiSetColor(hps, CLR_BLACK);
    CHAR text[16];
    std::snprintf(text, sizeof(text), "%ld.", static_cast<long>(number));
    DrawSheetText(hps, TitleFont, NumberPixels, cell.x, cell.y - NumberPixels, text, false);
}

// Puts the cell's question area so that what it draws starts at the cell's
// top left corner, after its number.
void PlaceCell(HPS hps, const WorksheetCell& cell)
{
    const LONG dx = cell.x + WorksheetNumberWidth - static_cast<LONG>(cell.bounds.xLeft * cell.scale);
    const LONG dy = cell.y - static_cast<LONG>(cell.bounds.yTop * cell.scale);
    SetView(hps, cell.scale, dx, dy);
}

// Draws every page: the questions, then, from a new page, the answer key.
void DrawSheet(HPS hps, HDC hdc, HPS info, LONG lineStep, const WorksheetRequest& request,
               const std::vector<WorksheetCell>& cells, WorksheetPage page, LONG pages)
{
    const int passes = request.answerKey ? 2 : 1;
    bool started = false;
    for (int pass = 0; pass < passes; ++pass) {
        const bool key = pass == 1;
        LONG current = -1;
        LONG number = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const WorksheetCell& cell = cells[i];
            while (current < cell.page) {
                if (started)
                    DevEscape(hdc, DEVESC_NEWFRAME, 0, nullptr, nullptr, nullptr);
                started = true;
                ++current;
                ++number;
                DrawPageFrame(hps, request, page, key, number, pages);
            }
            DrawCellNumber(hps, cell, static_cast<LONG>(i) + 1);
            // Its values come from a drawing in the area they were first drawn
            // in, the question from one in its own area.
            RestartCell(cell);
            DrawCell(info, QuestionArea, lineStep);
            ShowAnswer = key ? 1 : 0;
            PlaceCell(hps, cell);
            DrawCell(hps, cell.area, lineStep);
        }
    }
    SetView(hps, 1.0, 0, 0);
}

struct EngineSnapshot {
    SHORT kind;
    ULONG newQuestion;
    USHORT showAnswer;
    Fraction answerValue;
    double answerReal;
    LONG charHeight;
    LONG charWidth;
    RECTL paintRect;
    RECTL teacherRect;
    HPS teacherPS;
    uint64_t stream;
    QuestionOrigin origin;
    ExpectedAnswerRecord expected;
};

EngineSnapshot TakeSnapshot()
{
    return {CurrentKind, NewQuestion, ShowAnswer,   AnswerValue, AnswerReal, CharHeight,
            CharWidth,   PaintRect,   TeacherRect, TeacherPS,   QuizzleStreamState(), CurrentQuestionOrigin,
            ExpectedAnswer};
}

// Gives the drawer of the screen's question its kept values back by drawing
// that question again from what it was first drawn from, where nothing is
// shown; then puts every engine value back.
void RestoreSnapshot(const EngineSnapshot& saved, HPS info)
{
    const QuestionOrigin& origin = saved.origin;
    if (saved.newQuestion == 0 && saved.kind != 0 && origin.kind == saved.kind) {
        const StudentProfileRecord profile = StudentProfile;
        StudentProfile = origin.profile;
        QuizzleRestoreStream(origin.stream);
        CurrentKind = saved.kind;
        NewQuestion = 1;
        ShowAnswer = 0;
        AnswerReal = 0.0;
        AnswerValue = {0, 0, 0};
        DrawCell(info, origin.area, origin.lineStep);
        StudentProfile = profile;
    }
    CurrentKind = saved.kind;
    NewQuestion = saved.newQuestion;
    ShowAnswer = saved.showAnswer;
    AnswerValue = saved.answerValue;
    AnswerReal = saved.answerReal;
    CharHeight = saved.charHeight;
    CharWidth = saved.charWidth;
    PaintRect = saved.paintRect;
    TeacherRect = saved.teacherRect;
    TeacherPS = saved.teacherPS;
    QuizzleRestoreStream(saved.stream);
    CurrentQuestionOrigin = saved.origin;
    ExpectedAnswer = saved.expected;
}

ULONG WriteSheet(const WorksheetRequest& request, PCSZ path, HPS info, LONG lineStep, WorksheetSummary* summary)
{
    const DEVOPENSTRUC open = {path, "PDF"};
    const HDC hdc = DevOpenDC(AnchorBlock, OD_DIRECT, "*", 2, &open, NULLHANDLE);
    if (hdc == NULLHANDLE)
        return MSG_WORKSHEET_CANNOT_OPEN_OUTPUT;
    LONG size[2] = {0, 0};
    DevQueryCaps(hdc, CAPS_WIDTH, 2, size);
    const WorksheetPage page = {size[0], size[1]};
    SIZEL pageSize = {0, 0};
    const HPS hps = GpiCreatePS(AnchorBlock, hdc, &pageSize, PU_PELS | GPIT_MICRO | GPIA_ASSOC);

    const LONG count = request.questions < WorksheetMinQuestions   ? WorksheetMinQuestions
                       : request.questions > WorksheetMaxQuestions ? WorksheetMaxQuestions
                                                                   : request.questions;
    // The kinds left out stay out only for this sheet.
    const StudentProfileRecord profile = StudentProfile;
    std::vector<WorksheetCell> cells;
    for (LONG i = 0; i < count; ++i) {
        for (LONG attempt = 0; attempt < TriesPerCell; ++attempt) {
            WorksheetCell cell = {};
            if (MeasureCell(info, lineStep, CellSeed(request.seed, i, attempt), cell)) {
                cells.push_back(cell);
                break;
            }
        }
    }
    StudentProfile = profile;
    const LONG pages = LayOutWorksheet(cells.data(), static_cast<LONG>(cells.size()), page);
    if (cells.empty() || hps == NULLHANDLE) {
        GpiDestroyPS(hps);
        DevCloseDC(hdc);
        return cells.empty() ? MSG_WORKSHEET_NOTHING_TO_DRAW : MSG_WORKSHEET_WRITE_ERROR;
    }

    DefineFont(hps, TitleFont, "Helv Bold");
    DefineFont(hps, PlainFont, "Helv");
    const LONG titleLength = static_cast<LONG>(std::strlen(request.title));
    ULONG result = 0;
    if (DevEscape(hdc, DEVESC_STARTDOC, titleLength, request.title, nullptr, nullptr) != DEV_OK) {
        result = MSG_WORKSHEET_WRITE_ERROR;
    } else {
        DrawSheet(hps, hdc, info, lineStep, request, cells, page, pages);
        DevEscape(hdc, DEVESC_ENDDOC, 0, nullptr, nullptr, nullptr);
    }
    GpiDestroyPS(hps);
    if (DevCloseDC(hdc) != DEV_OK)
        result = MSG_WORKSHEET_WRITE_ERROR;
    if (result == 0 && summary)
        *summary = {static_cast<LONG>(cells.size()), pages, request.answerKey ? pages : 0};
    return result;
}

}  // namespace

ULONG MakeWorksheet(const WorksheetRequest& request, PCSZ path, WorksheetSummary* summary)
{
    if (summary)
        *summary = {0, 0, 0};
    // Questions are measured, and their teacher lines dropped, on a context
    // that keeps nothing.
    const HDC infoDC = DevOpenDC(AnchorBlock, OD_INFO, "*", 0, nullptr, NULLHANDLE);
    SIZEL pageSize = {0, 0};
    const HPS info = GpiCreatePS(AnchorBlock, infoDC, &pageSize, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    const HPS teacher = GpiCreatePS(AnchorBlock, infoDC, &pageSize, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    ULONG result = MSG_WORKSHEET_WRITE_ERROR;
    if (info != NULLHANDLE && teacher != NULLHANDLE) {
        GpiSetDrawControl(info, DCTL_DISPLAY, DCTL_OFF);
        GpiSetDrawControl(teacher, DCTL_DISPLAY, DCTL_OFF);
        GpiSetDrawControl(info, DCTL_BOUNDARY, DCTL_ON);
        const EngineSnapshot saved = TakeSnapshot();
        TeacherPS = teacher;
        const LONG lineStep = LayoutLineStep(info);
        TeacherRect = {0, 0, 9 * CharWidth, 4 * lineStep};
        result = WriteSheet(request, path, info, lineStep, summary);
        RestoreSnapshot(saved, info);
    }
    GpiDestroyPS(teacher);
    GpiDestroyPS(info);
    DevCloseDC(infoDC);
    return result;
}

void WorksheetDate(PSZ buffer, ULONG size)
{
    if (size == 0)
        return;
    buffer[0] = '\0';
    static constexpr PCSZ Months[] = {
        NLS_TEXT("Worksheet", "January"), NLS_TEXT("Worksheet", "February"), NLS_TEXT("Worksheet", "March"),
        NLS_TEXT("Worksheet", "April"),   NLS_TEXT("Worksheet", "May"),      NLS_TEXT("Worksheet", "June"),
        NLS_TEXT("Worksheet", "July"),    NLS_TEXT("Worksheet", "August"),   NLS_TEXT("Worksheet", "September"),
        NLS_TEXT("Worksheet", "October"), NLS_TEXT("Worksheet", "November"), NLS_TEXT("Worksheet", "December")};
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr || local->tm_mon < 0 || local->tm_mon > 11)
        return;
    //: The date on a worksheet: the day, the month's name, the year.
    std::snprintf(buffer, size, WinNlsText("Worksheet", "%d %s %d"), local->tm_mday,
                  WinNlsText("Worksheet", Months[local->tm_mon]), local->tm_year + 1900);
}
