/*
 * Lays out the fraction calculator as data: a table of controls, and a dialog template that points
 * at it. Group A stands above group B, and each takes a whole number beside a numerator, a bar and
 * a denominator. The answer appears in a custom FractionClass control, whose class must be
 * registered before the dialog is created.
 */
#include "platform/pmgpi.h"
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace {

constexpr ULONG Spin = WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN;
// A mouse click on such a button leaves the keyboard focus where it was, for example in an operand
// field.
constexpr ULONG Button = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_NOPOINTERFOCUS;
constexpr ULONG Bar = WS_VISIBLE | SS_FGNDRECT;
// SS_FGNDRECT fills with the foreground colour, so this colour paints the fraction bars; the null
// font name sets no font.
constexpr PRESPARAMS Blue = {nullptr, CLR_BLUE};

// Coordinates start at the bottom left and y grows upwards. In group A the denominator spans 61 to
// 73, the bar 74 to 76 and the numerator 77 to 89, so id offset 1 is the numerator, 2 the
// denominator and 0 the whole number.
const DLGCONTROL CalculatorControls[] = {
    {WC_STATIC, 3016, NLS_TEXT("Calculator", "Answer"), 17, 126, 32, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {"FractionClass", IdCalculatorDisplay, "", 6, 102, 115, 24, WS_VISIBLE, {}},
    {WC_STATIC, 3014, "A", 1, 58, 90, 40, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_SPINBUTTON, IdOperandA, "", 6, 69, 37, 12, Spin | WS_GROUP, {}},
    {WC_SPINBUTTON, IdOperandA + 1, "", 47, 77, 37, 12, Spin, {}},
    {WC_STATIC, 3017, "", 47, 74, 37, 2, Bar, Blue},
    {WC_SPINBUTTON, IdOperandA + 2, "", 47, 61, 37, 12, Spin, {}},
    {WC_STATIC, 3015, "B", 1, 18, 90, 40, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_SPINBUTTON, IdOperandB, "", 6, 31, 37, 12, Spin | WS_GROUP, {}},
    {WC_SPINBUTTON, IdOperandB + 1, "", 47, 39, 37, 12, Spin, {}},
    {WC_STATIC, 3012, "", 47, 36, 37, 2, Bar, Blue},
    {WC_SPINBUTTON, IdOperandB + 2, "", 47, 23, 37, 12, Spin, {}},
    {WC_BUTTON, IdAdd, "+", 98, 74, 27, 19, Button | WS_GROUP, {}},
    {WC_BUTTON, IdSubtract, "-", 98, 55, 27, 19, Button, {}},
    {WC_BUTTON, IdDivide, "÷", 98, 36, 27, 19, Button, {}},
    {WC_BUTTON, IdMultiply, "x", 98, 17, 27, 19, Button, {}},
    {WC_BUTTON, 2, NLS_TEXT("Calculator", "Cancel"), 13, 1, 40, 14, Button | WS_GROUP, {}},
    {WC_BUTTON, 3013, NLS_TEXT("Calculator", "Help"), 68, 1, 40, 14, Button | BS_HELP, {}},
};

}  // namespace

const DLGTEMPLATE Dialog3000 = {
    DlgFractionCalc, NLS_TEXT("Calculator", "Fraction Calc"), 64, 14, 130, 135, WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    CalculatorControls, sizeof(CalculatorControls) / sizeof(CalculatorControls[0]), {}, "Calculator"};
