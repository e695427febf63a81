#include <algorithm>

#include "engine/TeacherText.h"
#include "shell/shell.h"

// Lines of the default font an answer may take before the window widens.
static constexpr LONG TeacherLinesShown = 3;
// How much wider the window grows at a time.
static constexpr LONG TeacherWidthStep = 16;

// The frame as the shell placed it and as this step last made it: a frame
// found as neither was placed anew (a resize of the main window).
static SWP PlacedFrame = {};
static SWP GrownFrame = {};

static bool SamePlace(const SWP& a, const SWP& b)
{
    return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

// The lines the answer takes at this width; a word cut in two counts as
// more than the window may show, so a long one-word answer
// ("parallélogramme") widens the window rather than breaking.
static LONG LinesAt(PCSZ text, LONG width)
{
    TeacherLine lines[TeacherLineLimit];
    const LONG count = BreakTeacherText(TeacherPS, text, width, lines, TeacherLineLimit);
    for (LONG i = 0; i + 1 < count; i++) {
        const LONG end = lines[i].start + lines[i].count;
        if (text[end] != ' ')
            return TeacherLineLimit;
    }
    return count;
}

BOOL SizeTeacherWindow(HWND mainClient)
{
    SWP frame = {};
    RECTL inside = {}, room = {};
    if (!WinIsWindowVisible(TeacherFrame) || !WinQueryWindowPos(TeacherFrame, &frame)
        || !WinQueryWindowRect(TeacherClient, &inside) || !WinQueryWindowRect(mainClient, &room))
        return FALSE;
    if (!SamePlace(frame, GrownFrame))
        PlacedFrame = frame;
    const LONG borderX = frame.cx - (inside.xRight - inside.xLeft);
    const LONG borderY = frame.cy - (inside.yTop - inside.yBottom);
    const LONG placedWidth = PlacedFrame.cx - borderX;
    const LONG placedHeight = PlacedFrame.cy - borderY;

    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(TeacherPS, sizeof(metrics), &metrics);
    const LONG step = std::max<LONG>(1, metrics.lMaxBaselineExt);
    PCSZ text = LastTeacherText();

    LONG width = placedWidth;
    LONG lines = LinesAt(text, width);
    const LONG widest = std::max(placedWidth, (room.xRight - room.xLeft) / 2);
    while (lines > std::max(TeacherLinesShown, placedHeight / step) && width + TeacherWidthStep <= widest) {
        width += TeacherWidthStep;
        lines = LinesAt(text, width);
    }
    const LONG height = std::max(placedHeight, std::min(lines, TeacherLinesShown) * step);

    SWP wanted = PlacedFrame;
    wanted.cx = width + borderX;
    wanted.cy = height + borderY;
    wanted.x = PlacedFrame.x + PlacedFrame.cx - wanted.cx;
    if (SamePlace(wanted, frame))
        return FALSE;
    WinSetWindowPos(TeacherFrame, NULLHANDLE, wanted.x, wanted.y, wanted.cx, wanted.cy, SWP_MOVE | SWP_SIZE);
    WinQueryWindowPos(TeacherFrame, &GrownFrame);
    return TRUE;
}
