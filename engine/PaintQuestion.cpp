#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "shell/shell.h"

void PaintQuestion(HWND hwnd, HPS hps)
{
    WinBeginPaint(hwnd, hps, nullptr);
    WinQueryWindowRect(hwnd, &PaintRect);
    WinFillRect(hps, &PaintRect, CLR_WHITE);
    GpiSetColor(hps, CLR_BLACK);

    WinQueryWindowRect(TeacherClient, &TeacherRect);
    WinFillRect(TeacherPS, &TeacherRect, CLR_WHITE);

    // The raise uses the line step the paint starts with, before any font
    // of this paint is selected.
    DrawQuestion(hps);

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
    }
    UseDefaultFont(hps);
}
