#include "calculator/CalculatorState.h"
#include "calculator/ExactFraction.h"
#include "calculator/calculator.h"
#include "shell/shell.h"

namespace {

struct SpinSetting {
    ULONG id;
    LONG lower;
    LONG upper;
    LONG value;
};

const SpinSetting SpinSettings[] = {
    {3001, -999, 999, 0}, {3002, 0, 999, 0}, {3003, 1, 999, 1},
    {3004, -999, 999, 0}, {3005, 0, 999, 0}, {3006, 1, 999, 1},
};

struct CalculatorOperation {
    USHORT command;
    ExactOutcome (*operation)(const Fraction&, const Fraction&, Fraction&);
};

const CalculatorOperation CalculatorOperations[] = {
    {3008, ExactFractionAdd},
    {3009, ExactFractionSubtract},
    {3010, ExactFractionDivide},
    {3011, ExactFractionMultiply},
};

constexpr ULONG DisplayId = 3007;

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

Fraction QueryOperand(HWND dialog, ULONG firstId)
{
    return {QuerySpinValue(dialog, firstId, 0), QuerySpinValue(dialog, firstId + 1, 0),
            QuerySpinValue(dialog, firstId + 2, 1)};
}

void InitCalculator(HWND dialog)
{
    CalculatorA = {0, 0, 1};
    CalculatorB = {0, 0, 1};
    CalculatorResult = {0, 0, 1};
    CalculatorTooLarge = FALSE;
    CentreWindow(dialog);
    for (const SpinSetting& spin : SpinSettings) {
        WinSendDlgItemMsg(dialog, spin.id, SPBM_SETLIMITS, MPFROMLONG(static_cast<ULONG>(spin.upper)),
                          MPFROMLONG(static_cast<ULONG>(spin.lower)));
        SetSpinValue(dialog, spin.id, spin.value);
    }
}

// The result replaces A so that operations can be chained; B stays. A result
// too large for a Fraction is not shown as a number, and A keeps its value.
void Operate(HWND dialog, const CalculatorOperation& op)
{
    CalculatorA = QueryOperand(dialog, 3001);
    CalculatorB = QueryOperand(dialog, 3004);
    const ExactOutcome outcome = op.operation(CalculatorA, CalculatorB, CalculatorResult);
    CalculatorTooLarge = outcome == ExactTooLarge;
    if (!CalculatorTooLarge) {
        CalculatorA = CalculatorResult;
        SetSpinValue(dialog, 3001, CalculatorA.whole);
        SetSpinValue(dialog, 3002, CalculatorA.numerator);
        SetSpinValue(dialog, 3003, CalculatorA.denominator);
    }
    WinInvalidateRect(WinWindowFromID(dialog, DisplayId), nullptr, FALSE);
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
