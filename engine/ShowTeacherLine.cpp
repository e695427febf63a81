#include "engine/engine.h"
#include "shell/shell.h"

void ShowTeacherLine(PCSZ text)
{
    RECTL rect = TeacherRect;
    WinDrawText(TeacherPS, -1, text, &rect, CLR_NEUTRAL, CLR_BACKGROUND, DT_CENTER | DT_VCENTER);
}
