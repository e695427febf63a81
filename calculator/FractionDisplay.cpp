#include "calculator/CalculatorState.h"
#include "calculator/calculator.h"
#include "engine/engine.h"

namespace {

const CHAR TooLargeText[] = "Too large to show";

}  // namespace

MRESULT FractionDisplayProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_PAINT) {
        HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
        RECTL rect;
        WinQueryWindowRect(hwnd, &rect);
        WinFillRect(hps, &rect, CLR_WHITE);
        if (CalculatorTooLarge) {
            WinDrawText(hps, -1, TooLargeText, &rect, CLR_BLACK, CLR_WHITE, DT_CENTER | DT_VCENTER);
        } else {
            POINTL point = {rect.xRight / 2, rect.yBottom + 10};
            DrawFraction(CalculatorResult, hps, &point);
        }
        WinEndPaint(hps);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
