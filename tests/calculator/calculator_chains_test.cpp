#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "calculator/CalculatorState.h"
#include "calculator/MixedNumber.h"
#include "questions/number/fraction_print.h"
#include "support/ProgramFixture.h"

// Long chains of operations through the real dialog, each result checked
// against exact rational arithmetic of the test's own: what the display shows
// and what A's spin buttons then hold, both read as a child reads a mixed
// number, are the value of the operation.

namespace {

constexpr USHORT Plus = 3008, Minus = 3009, DivideButton = 3010, Times = 3011;
constexpr ULONG FirstA = 3001, FirstB = 3004;
constexpr int Operations = 30000;

using Wide = __int128;

Wide Gcd(Wide a, Wide b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

struct Rational {
    Wide num = 0;
    Wide den = 1;

    static Rational Of(Wide n, Wide d)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const Wide g = Gcd(n, d);
        return g > 1 ? Rational{n / g, d / g} : Rational{n, d};
    }
    bool operator==(const Rational& o) const { return num == o.num && den == o.den; }
};

Rational Plus_(Rational x, Rational y) { return Rational::Of(x.num * y.den + y.num * x.den, x.den * y.den); }
Rational Minus_(Rational x, Rational y) { return Rational::Of(x.num * y.den - y.num * x.den, x.den * y.den); }
Rational Times_(Rational x, Rational y) { return Rational::Of(x.num * y.num, x.den * y.den); }
Rational Divide_(Rational x, Rational y) { return Rational::Of(x.num * y.den, x.den * y.num); }

// A mixed number as a child reads it: a minus on the whole part belongs to
// all of it.
Rational AsRead(const Fraction& f)
{
    const Wide whole = f.whole < 0 ? -Wide{f.whole} : Wide{f.whole};
    const Wide magnitude = whole * f.denominator + f.numerator;
    return Rational::Of(f.whole < 0 ? -magnitude : magnitude, f.denominator);
}

std::string Text(const Fraction& f)
{
    return std::to_string(f.whole) + " " + std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
}

Fraction QueryBoxes(HWND dialog, ULONG firstId)
{
    LONG values[3] = {};
    for (ULONG i = 0; i < 3; ++i)
        WinSendDlgItemMsg(dialog, firstId + i, SPBM_QUERYVALUE, MPFROMP(&values[i]), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    return {values[0], values[1], values[2]};
}

void SetBoxes(HWND dialog, ULONG firstId, const Fraction& f)
{
    const LONG values[] = {f.whole, f.numerator, f.denominator};
    for (ULONG i = 0; i < 3; ++i)
        WinSendDlgItemMsg(dialog, firstId + i, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(values[i])), MPVOID());
}

// Operands as a child types them: mostly small, now and then at the limits.
Fraction RandomOperand(std::mt19937& random)
{
    const auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const bool wide = in(0, 9) == 0;
    const LONG denominator = wide ? in(1, 999) : in(1, 12);
    const LONG numerator = wide ? in(0, 999) : in(0, denominator - 1);
    return {wide ? in(-999, 999) : in(-5, 5), numerator, denominator};
}

// The shown fields keep the form a child reads: a positive fraction part
// beside a whole part, the sign on the numerator only below one, 0 as 0/1.
bool WellFormed(const Fraction& shown)
{
    if (shown.denominator <= 0)
        return false;
    if (shown.whole == 0 && shown.numerator == 0)
        return shown.denominator == 1;
    if (shown.whole != 0)
        return shown.numerator >= 0 && shown.numerator < shown.denominator;
    return shown.numerator != 0 && (shown.numerator < 0 ? -shown.numerator : shown.numerator) < shown.denominator;
}

class CalculatorChainTest : public ProgramTest {};

TEST_F(CalculatorChainTest, ThirtyThousandOperationsShowAndKeepTheExactValue)
{
    int checked = 0, notInA = 0, tooLarge = 0;
    onModal = [&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind != pmtest::ModalRequest::Dialog || request.id != 3000)
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
        const HWND dialog = request.hwnd;
        std::mt19937 random(27);
        const USHORT buttons[] = {Plus, Minus, DivideButton, Times};
        for (int i = 0; i < Operations && !HasFailure(); ++i) {
            // A fresh A now and then, so that chains stay of a child's size.
            if (i % 8 == 0)
                SetBoxes(dialog, FirstA, RandomOperand(random));
            SetBoxes(dialog, FirstB, RandomOperand(random));
            const Fraction aBoxes = QueryBoxes(dialog, FirstA);
            const Fraction bBoxes = QueryBoxes(dialog, FirstB);
            const Rational a = AsRead(aBoxes), b = AsRead(bBoxes);
            const USHORT button = buttons[std::uniform_int_distribution<int>(0, 3)(random)];
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            const std::string step = Text(aBoxes) + " op " + std::to_string(button) + " " + Text(bBoxes);
            if (button == DivideButton && b.num == 0) {
                EXPECT_EQ(CalculatorNote, NoteDivideByZero) << step;
                continue;
            }
            const Rational exact = button == Plus    ? Plus_(a, b)
                                   : button == Minus ? Minus_(a, b)
                                   : button == Times ? Times_(a, b)
                                                     : Divide_(a, b);
            if (CalculatorNote == NoteTooLarge) {
                ++tooLarge;
                EXPECT_EQ(QueryBoxes(dialog, FirstA), aBoxes) << step;
                continue;
            }
            const Fraction shown = ShownMixedNumber(CalculatorResult);
            EXPECT_TRUE(WellFormed(shown)) << step << " shows " << Text(shown);
            EXPECT_TRUE(AsRead(shown) == exact) << step << " shows " << Text(shown);
            if (CalculatorNote == NoteNotInA) {
                ++notInA;
                EXPECT_EQ(QueryBoxes(dialog, FirstA), aBoxes) << step;
                // Only a value A's spin buttons cannot hold leaves A alone.
                const bool belowOneBelowZero = shown.whole == 0 && shown.numerator < 0;
                EXPECT_TRUE(belowOneBelowZero || shown.whole < -999 || shown.whole > 999 || shown.denominator > 999)
                    << step << " shows " << Text(shown);
            } else {
                EXPECT_EQ(CalculatorNote, NoNote) << step;
                EXPECT_TRUE(AsRead(QueryBoxes(dialog, FirstA)) == exact) << step;
            }
            ++checked;
        }
        return DID_CANCEL;
    };
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(4100), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    EXPECT_GT(checked, Operations * 9 / 10);
    RecordProperty("checked", checked);
    RecordProperty("notInA", notInA);
    RecordProperty("tooLarge", tooLarge);
}

}  // namespace
