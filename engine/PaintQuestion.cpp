#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "shell/shell.h"

void PaintQuestion(HWND hwnd, HPS hps)
{
    // The raise uses the line step the paint starts with, before any font
    // of this paint is selected.
    const LONG startHeight = CharHeight;

    WinBeginPaint(hwnd, hps, nullptr);
    WinQueryWindowRect(hwnd, &PaintRect);
    WinFillRect(hps, &PaintRect, CLR_WHITE);
    GpiSetColor(hps, CLR_BLACK);

    WinQueryWindowRect(TeacherClient, &TeacherRect);
    WinFillRect(TeacherPS, &TeacherRect, CLR_WHITE);

    PaintRect.yTop += 4 * startHeight;

    UseLargeFont(hps);
    if (const QuestionKind* entry = FindQuestionKind(CurrentKind)) {
        if (entry->font == DefaultFont)
            UseDefaultFont(hps);
        if (entry->drawer)
            entry->drawer(hps);
    }
    UseDefaultFont(hps);

    WinEndPaint(hps);
}
