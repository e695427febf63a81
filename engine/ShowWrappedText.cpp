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

    // The rectangle this paint queried: when the teacher's picture is drawn
    // smaller, it is the larger part of the teacher's world that the window shows.
    RECTL rect = TeacherRect;
    WinFillRect(hps, &rect, CLR_WHITE);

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
