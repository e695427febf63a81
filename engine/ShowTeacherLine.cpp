#include <cstring>

#include "engine/TeacherText.h"
#include "engine/engine.h"
#include "shell/shell.h"

// One line centred; a text too wide for it is broken between its terms
// rather than cut at the window's edges.
void ShowTeacherLine(PCSZ text)
{
    KeepTeacherText(text);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(TeacherPS, static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box);
    if (box[TXTBOX_CONCAT].x <= TeacherRect.xRight - TeacherRect.xLeft) {
        RECTL rect = TeacherRect;
        WinDrawText(TeacherPS, -1, text, &rect, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
        return;
    }
    DrawTeacherText(TeacherPS, text, TeacherRect);
}
