#include "engine/TeacherText.h"
#include "engine/engine.h"
#include "shell/shell.h"

// Clears the teacher window and writes the text into it broken between its
// terms, centred as the one-line answers are.
void ShowWrappedText(HPS hps, PCSZ text)
{
    KeepTeacherText(text);
    RECTL rect = {};
    WinQueryWindowRect(TeacherClient, &rect);
    WinFillRect(hps, &rect, CLR_WHITE);
    // The lines are laid out in the part of the teacher's world that the
    // window shows: larger than the window while a paint draws it smaller.
    POINTL corners[2] = {{rect.xLeft, rect.yBottom}, {rect.xRight, rect.yTop}};
    GpiConvert(hps, CVTC_DEVICE, CVTC_WORLD, 2, corners);
    rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    DrawTeacherText(hps, text, rect);
}
