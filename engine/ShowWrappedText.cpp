#include <cstring>

#include "engine/engine.h"
#include "shell/shell.h"

// Draws one line of whole words at a time, from the top down; stops at the
// first line that takes no character (a word wider than the window), so the
// loop ends for any text.
void ShowWrappedText(HPS hps, PCSZ text)
{
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG lineHeight = metrics.lMaxBaselineExt;

    RECTL rect = {};
    WinQueryWindowRect(TeacherClient, &rect);
    WinFillRect(hps, &rect, CLR_WHITE);
    // The lines are laid out in the part of the teacher's world that the
    // window shows: larger than the window while a paint draws it smaller.
    POINTL corners[2] = {{rect.xLeft, rect.yBottom}, {rect.xRight, rect.yTop}};
    GpiConvert(hps, CVTC_DEVICE, CVTC_WORLD, 2, corners);
    rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};

    const size_t length = std::strlen(text);
    size_t drawn = 0;
    while (drawn < length) {
        const LONG count = WinDrawText(hps, -1, text + drawn, &rect, 0, 0, DT_WORDBREAK | DT_TEXTATTRS);
        if (count <= 0)
            break;
        rect.yTop -= lineHeight;
        drawn += static_cast<size_t>(count);
    }
}
