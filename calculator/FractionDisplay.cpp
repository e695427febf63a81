#include "calculator/CalculatorState.h"
#include "calculator/MixedNumber.h"
#include "calculator/calculator.h"
#include "engine/engine.h"

namespace {

const CHAR TooLargeText[] = NLS_TEXT("Calculator", "Too large to show");
const CHAR DivideByZeroText[] = NLS_TEXT("Calculator", "Cannot divide by zero");
//: Shown over fraction A when the result does not fit in it.
const CHAR NotInAText[] = NLS_TEXT("Calculator", "A not changed");

// Half the width of the fraction bar that DrawFraction strokes, and the gap
// kept between it and the digits.
constexpr LONG BarHalfWidth = 2;
constexpr LONG BarGap = 1;

// The line step the display draws with: the main window's layout value for
// this font, or more where the bar would otherwise come near the top of the
// denominator's tallest letters.
LONG DisplayLineStep(HPS hps)
{
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG layout = metrics.lMaxBaselineExt + metrics.lMaxBaselineExt / 2;
    const LONG clear = (4 * (metrics.lMaxAscender + BarHalfWidth + BarGap) + 2) / 3;
    return layout > clear ? layout : clear;
}

void DrawResult(HPS hps, const RECTL& rect)
{
    // The line step is the display's own while it draws; the question
    // engine's value stays as the last paint of the main window left it.
    const LONG questionStep = CharHeight;
    CharHeight = DisplayLineStep(hps);
    POINTL point = {rect.xRight / 2, rect.yBottom + 10};
    DrawFraction(ShownMixedNumber(CalculatorResult), hps, &point);
    CharHeight = questionStep;
}

}  // namespace

MRESULT FractionDisplayProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_PAINT) {
        HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
        RECTL rect;
        WinQueryWindowRect(hwnd, &rect);
        WinFillRect(hps, &rect, CLR_WHITE);
        switch (CalculatorNote) {
        case NoteTooLarge:
            WinDrawText(hps, -1, WinNlsText("Calculator", TooLargeText), &rect, CLR_BLACK, CLR_WHITE,
                        DT_CENTER | DT_VCENTER);
            break;
        case NoteDivideByZero:
            WinDrawText(hps, -1, WinNlsText("Calculator", DivideByZeroText), &rect, CLR_BLACK, CLR_WHITE,
                        DT_CENTER | DT_VCENTER);
            break;
        case NoteNotInA: {
            // The note takes the left half, which the result leaves free.
            RECTL left = rect;
            left.xRight = rect.xRight / 2;
            WinDrawText(hps, -1, WinNlsText("Calculator", NotInAText), &left, CLR_RED, CLR_WHITE, DT_CENTER | DT_VCENTER);
            DrawResult(hps, rect);
            break;
        }
        default:
            DrawResult(hps, rect);
            break;
        }
        WinEndPaint(hps);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
