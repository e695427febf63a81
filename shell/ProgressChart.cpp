#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/internal.h"

// The chart of the Progress window: one bar a week, as high as the share of
// its questions right at the first try, with the share over the bar and the
// week under it. The bars are a picture of the figures in the tables; a
// screen reader is given the same figures in words.

namespace {

constexpr int MostWeeksShown = 12;
constexpr LONG Margin = 4;

struct ProgressChartRecord {
    std::vector<WeekFigures> Weeks;
};

ProgressChartRecord ProgressChartState;

LONG Percent(const WeekFigures& w)
{
    return w.Questions > 0 ? static_cast<LONG>((int64_t{w.FirstTry} * 100 + w.Questions / 2) / w.Questions) : 0;
}

LONG TextWidth(HPS hps, PCSZ text)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

void DrawCentred(HPS hps, LONG centre, LONG y, PCSZ text)
{
    const POINTL at = {centre - TextWidth(hps, text) / 2, y};
    GpiCharStringAt(hps, &at, static_cast<LONG>(std::strlen(text)), text);
}

void Line(HPS hps, LONG x1, LONG y1, LONG x2, LONG y2)
{
    const POINTL from = {x1, y1};
    const POINTL to = {x2, y2};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

void Paint(HWND hwnd)
{
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    WinFillRect(hps, &rect, CLR_WHITE);
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG line = std::max<LONG>(1, metrics.lMaxBaselineExt);
    const std::vector<WeekFigures>& all = ProgressChartState.Weeks;
    const size_t first = all.size() > MostWeeksShown ? all.size() - MostWeeksShown : 0;
    const LONG count = static_cast<LONG>(all.size() - first);
    if (count == 0) {
        WinDrawText(hps, -1, WinNlsText("Progress", "No questions yet"), &rect, CLR_BLACK, CLR_WHITE, DT_CENTER | DT_VCENTER);
        GpiSetQuestionWords(hps, WinNlsText("Progress", "The chart has no weeks yet."));
        WinEndPaint(hps);
        return;
    }
    // The week under each bar, the share over it, the rule at 100 percent.
    const LONG bottom = rect.yBottom + Margin + line;
    const LONG top = rect.yTop - Margin - line;
    const LONG height = std::max<LONG>(1, top - bottom);
    const LONG slot = std::max<LONG>(1, (rect.xRight - rect.xLeft - 2 * Margin) / count);
    GpiSetColor(hps, CLR_PALEGRAY);
    Line(hps, rect.xLeft + Margin, bottom + height, rect.xRight - Margin, bottom + height);
    Line(hps, rect.xLeft + Margin, bottom + height / 2, rect.xRight - Margin, bottom + height / 2);
    std::string words = WinNlsText("Progress", "Right at the first try, per week:");
    for (LONG i = 0; i < count; i++) {
        const WeekFigures& w = all[first + static_cast<size_t>(i)];
        const LONG share = Percent(w);
        const LONG left = rect.xLeft + Margin + i * slot + slot / 6;
        const LONG right = rect.xLeft + Margin + (i + 1) * slot - slot / 6;
        const LONG barTop = bottom + height * share / 100;
        if (barTop > bottom) {
            GpiSetColor(hps, CLR_DARKCYAN);
            const POINTL corner = {left, bottom};
            const POINTL opposite = {right, barTop};
            GpiMove(hps, &corner);
            GpiBox(hps, DRO_FILL, &opposite, 0, 0);
        }
        GpiSetColor(hps, CLR_BLACK);
        const LONG centre = (left + right) / 2;
        CHAR text[96];
        //: A week's share on the chart, as in "40%"; a language that sets the sign apart writes "%ld %%" with a
        //: no-break space.
        std::snprintf(text, sizeof(text), WinNlsText("Progress", "%ld%%"), static_cast<long>(share));
        DrawCentred(hps, centre, std::min(barTop, top) + metrics.lMaxDescender + 1, text);
        //: Under a bar of the chart: the week of the year, short.
        std::snprintf(text, sizeof(text), WinNlsText("Progress", "W%ld"), static_cast<long>(w.Week));
        DrawCentred(hps, centre, rect.yBottom + Margin + metrics.lMaxDescender, text);
        //: What a screen reader says of one bar: the week, its year, the share and the number of questions.
        //: One of these follows another after ";", the last ends with ".".
        std::snprintf(text, sizeof(text), WinNlsText("Progress", " week %ld of %ld, %ld percent of %ld%s"),
                      static_cast<long>(w.Week), static_cast<long>(w.Year), static_cast<long>(share),
                      static_cast<long>(w.Questions), i + 1 < count ? ";" : ".");
        words += text;
    }
    GpiSetColor(hps, CLR_DARKGRAY);
    Line(hps, rect.xLeft + Margin, bottom, rect.xRight - Margin, bottom);
    GpiSetQuestionWords(hps, words.c_str());
    WinEndPaint(hps);
}

}  // namespace

void SetProgressChartWeeks(const std::vector<WeekFigures>& weeks)
{
    ProgressChartState.Weeks = weeks;
}

MRESULT ProgressChartProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_PAINT) {
        Paint(hwnd);
        return MRFROMLONG(0);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
