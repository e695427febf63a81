#include <cstdint>

#include "calculator/CalculatorState.h"
#include "calculator/ExactFraction.h"
#include "calculator/MixedNumber.h"
#include "calculator/calculator.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

struct SpinSetting {
    ULONG id;
    LONG lower;
    LONG upper;
    LONG value;
};

const SpinSetting SpinSettings[] = {
    {IdOperandA, -999, 999, 0}, {IdOperandA + 1, 0, 999, 0}, {IdOperandA + 2, 1, 999, 1},
    {IdOperandB, -999, 999, 0}, {IdOperandB + 1, 0, 999, 0}, {IdOperandB + 2, 1, 999, 1},
};

// What a screen reader calls each box, which the template leaves without a
// text of its own.
struct SpinName {
    ULONG id;
    PCSZ name;
};

const SpinName SpinNames[] = {
    {IdOperandA, NLS_TEXT("Calculator", "A whole")},
    {IdOperandA + 1, NLS_TEXT("Calculator", "A numerator")},
    {IdOperandA + 2, NLS_TEXT("Calculator", "A denominator")},
    {IdOperandB, NLS_TEXT("Calculator", "B whole")},
    {IdOperandB + 1, NLS_TEXT("Calculator", "B numerator")},
    {IdOperandB + 2, NLS_TEXT("Calculator", "B denominator")},
};

struct CalculatorOperation {
    USHORT command;
    ExactOutcome (*operation)(const Fraction&, const Fraction&, Fraction&);
};

const CalculatorOperation CalculatorOperations[] = {
    {IdAdd, ExactFractionAdd},
    {IdSubtract, ExactFractionSubtract},
    {IdDivide, ExactFractionDivide},
    {IdMultiply, ExactFractionMultiply},
};


void SetSpinValue(HWND dialog, ULONG id, LONG value)
{
    WinSendDlgItemMsg(dialog, id, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(value)), MPVOID());
}

LONG QuerySpinValue(HWND dialog, ULONG id, LONG fallback)
{
    LONG value = fallback;
    WinSendDlgItemMsg(dialog, id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    return value;
}

// -2 and 1/2 in the spin buttons is -2 1/2, as a child reads it: -2.5.
Fraction QueryOperand(HWND dialog, ULONG firstId)
{
    return MixedNumberFromBoxes(QuerySpinValue(dialog, firstId, 0), QuerySpinValue(dialog, firstId + 1, 0),
                                QuerySpinValue(dialog, firstId + 2, 1));
}

void InitCalculator(HWND dialog)
{
    CalculatorA = {0, 0, 1};
    CalculatorB = {0, 0, 1};
    CalculatorResult = {0, 0, 1};
    CalculatorNote = NoNote;
    CentreWindow(dialog);
    for (const SpinSetting& spin : SpinSettings) {
        WinSendDlgItemMsg(dialog, spin.id, SPBM_SETLIMITS, MPFROMLONG(static_cast<ULONG>(spin.upper)),
                          MPFROMLONG(static_cast<ULONG>(spin.lower)));
        SetSpinValue(dialog, spin.id, spin.value);
    }
    for (const SpinName& spin : SpinNames)
        WinSetAccessibleName(WinWindowFromID(dialog, spin.id), WinNlsText("Calculator", spin.name));
}

bool WithinLimits(HWND dialog, ULONG id, int64_t value)
{
    LONG upper = 0, lower = 0;
    WinSendDlgItemMsg(dialog, id, SPBM_QUERYLIMITS, MPFROMP(&upper), MPFROMP(&lower));
    return value >= lower && value <= upper;
}

// A's spin buttons take the result as the display shows it: -1 1/4 as -1
// over 1 and 4. A value below one below zero has no place there (the
// numerator does not go below 0), nor has a part outside its limits.
bool SpinForm(HWND dialog, const Fraction& result, Fraction& boxes)
{
    boxes = ShownMixedNumber(result);
    return WithinLimits(dialog, IdOperandA, boxes.whole) && WithinLimits(dialog, IdOperandA + 1, boxes.numerator)
           && WithinLimits(dialog, IdOperandA + 2, boxes.denominator);
}

bool IsZero(const Fraction& f)
{
    return int64_t{f.whole} * f.denominator + f.numerator == 0;
}

// The result replaces A so that operations can be chained; B stays. A result
// that A cannot hold exactly is shown with a note and leaves A as it was;
// one too large for a Fraction is not shown as a number; a division by zero
// changes nothing.
void Operate(HWND dialog, const CalculatorOperation& op)
{
    CalculatorA = QueryOperand(dialog, IdOperandA);
    CalculatorB = QueryOperand(dialog, IdOperandB);
    HWND display = WinWindowFromID(dialog, IdCalculatorDisplay);
    if (op.command == IdDivide && IsZero(CalculatorB)) {
        CalculatorNote = NoteDivideByZero;
        WinInvalidateRect(display, nullptr, FALSE);
        return;
    }
    // The result is kept as a mixed number with one sign throughout (a zero
    // as 0/1), so that what is shown reads as the value it is.
    Fraction result{};
    if (op.operation(CalculatorA, CalculatorB, result) == ExactTooLarge || !MixedNumberForm(result, result)) {
        CalculatorNote = NoteTooLarge;
        WinInvalidateRect(display, nullptr, FALSE);
        return;
    }
    CalculatorResult = result;
    if (Fraction boxes{}; SpinForm(dialog, CalculatorResult, boxes)) {
        CalculatorNote = NoNote;
        CalculatorA = CalculatorResult;
        SetSpinValue(dialog, IdOperandA, boxes.whole);
        SetSpinValue(dialog, IdOperandA + 1, boxes.numerator);
        SetSpinValue(dialog, IdOperandA + 2, boxes.denominator);
    } else {
        CalculatorNote = NoteNotInA;
    }
    WinInvalidateRect(display, nullptr, FALSE);
}

}  // namespace

MRESULT FractionCalcProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        InitCalculator(hwnd);
        return MRFROMLONG(0);
    case WM_COMMAND: {
        const USHORT command = SHORT1FROMMP(mp1);
        if (command == DID_OK || command == DID_CANCEL) {
            WinDismissDlg(hwnd, 1);
            return MRFROMLONG(0);
        }
        for (const CalculatorOperation& op : CalculatorOperations) {
            if (op.command == command) {
                Operate(hwnd, op);
            }
        }
        return MRFROMLONG(0);
    }
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}
