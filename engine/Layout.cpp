/*
 * Holds the layout state that painting shares; FigureCentre follows PaintRect's current value.
 */
#include "engine/engine.h"

LONG CharHeight = 0;
LONG CharWidth = 0;
RECTL PaintRect = {0, 0, 0, 0};
RECTL TeacherRect = {0, 0, 0, 0};
USHORT LayoutForReading = 1;
USHORT LargeQuestions = 1;

POINTL FigureCentre()
{
    return {PaintRect.xRight / 2, PaintRect.yTop / 2};
}
