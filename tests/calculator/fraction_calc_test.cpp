/*
 * Drives the fraction calculator through its real dialog and checks what it paints, what its spin
 * buttons hold and which note it leaves. CalculatorTest starts the program and answers its modal
 * requests; RunCalculator hands a script to the dialog opened from the menu, and the script sets
 * operands, presses buttons and paints the display into a journal. Results are copied to locals
 * and compared after the dialog is done. A result that fits replaces operand A, so a series of
 * presses builds on itself. Further tests cover layout, limits, overflow, Cancel and the program's
 * other state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calculator/CalculatorState.h"
#include "calculator/calculator.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "questions/number/fraction_print.h"
#include "questions/number/number.h"
#include "shell/shell.h"
#include "support/ProgramFixture.h"

namespace {

constexpr USHORT Plus = 3008, Minus = 3009, DivideButton = 3010, Times = 3011;
// Each operand takes three ids in a row: whole, numerator, denominator. A is 3001 to 3003 and B
// 3004 to 3006; the helpers below rely on this order.
constexpr ULONG FirstA = 3001, FirstB = 3004, DisplayId = 3007;

// The spin buttons stop a value at their limits, so an operand outside them arrives changed unless
// WidenLimits ran first.
void SetOperand(HWND dialog, ULONG firstId, Fraction f)
{
    const LONG values[] = {f.whole, f.numerator, f.denominator};
    for (ULONG i = 0; i < 3; ++i) {
        WinSendDlgItemMsg(dialog, firstId + i, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(values[i])), MPVOID());
    }
}

Fraction QueryOperand(HWND dialog, ULONG firstId)
{
    // -12345 lies outside the normal limits of all the boxes, so a query that wrote nothing shows
    // up in the comparison instead of passing for a 0.
    LONG values[3] = {-12345, -12345, -12345};
    for (ULONG i = 0; i < 3; ++i) {
        WinSendDlgItemMsg(dialog, firstId + i, SPBM_QUERYVALUE, MPFROMP(&values[i]), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
    }
    return {values[0], values[1], values[2]};
}

void Press(HWND dialog, USHORT button)
{
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

// The upper limit goes first, then the lower. 2000000000 stays within a 32-bit LONG, whose largest
// value is 2147483647.
void WidenLimits(HWND dialog, ULONG id)
{
    WinSendDlgItemMsg(dialog, id, SPBM_SETLIMITS, MPFROMLONG(2000000000), MPFROMLONG(static_cast<ULONG>(-2000000000)));
}

// One paint of the display control, journalled.
std::vector<pmtest::JournalEntry> PaintDisplay(HWND dialog)
{
    pmtest::Journal journal;
    HWND display = WinWindowFromID(dialog, DisplayId);
    // The journal is a local passed by address, so it is detached again after the paint, before it
    // goes out of scope.
    pmtest::AttachJournal(NULLHANDLE, "display", &journal);
    // The whole control is marked for repainting first, so the journal holds the complete display
    // and not just a damaged part.
    WinInvalidateRect(display, nullptr, FALSE);
    WinSendMsg(display, WM_PAINT, MPVOID(), MPVOID());
    pmtest::AttachJournal(NULLHANDLE, "display", nullptr);
    return journal.entries;
}

std::vector<std::string> DisplayTexts(HWND dialog)
{
    // The strings keep the order in which they were drawn and their leading blanks, so the
    // expected " 4" also checks the padding that lines it up under "-3".
    std::vector<std::string> texts;
    for (const pmtest::JournalEntry& entry : PaintDisplay(dialog)) {
        if (entry.op == "text") {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

class CalculatorTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The handler and onModal are in place before Start, so a modal request raised while the
        // program starts is answered as well.
        InstallModalHandler();
        onModal = [this](const pmtest::ModalRequest& request) -> ULONG {
            if (request.kind == pmtest::ModalRequest::Dialog && request.id == 3000) {
                // Counted even without a script, so a test can tell a dialog that did not open
                // from one that showed nothing.
                ++opened;
                if (script) {
                    script(request.hwnd);
                }
                return DID_CANCEL;
            }
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
        };
        Start();
    }

    // Fraction Calc from the Utilities menu, with `body` acting in the dialog.
    void RunCalculator(std::function<void(HWND)> body)
    {
        script = std::move(body);
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(4100), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        // The script often captures a test's locals by reference; dropping it here keeps a later
        // dialog from using them after they are gone.
        script = nullptr;
    }

    int opened = 0;
    std::function<void(HWND)> script;
};

struct Step {
    Fraction a;  // denominator 0: leave A as the last result left it
    Fraction b;
    USHORT button;
};

// The expected values describe the state after the last step only; results in between are seen
// through what they leave in A for the next step.
struct CalculationCase {
    const char* name;
    std::vector<Step> steps;
    // In drawing order: the note's text if there is one, then whole part, numerator and
    // denominator. Parts that are not shown are left out, so 5/6 is {"5", "6"} and 1 1/6 is {"1",
    // "1", "6"}.
    std::vector<std::string> display;
    Fraction a;  // A's spin buttons afterwards
    Fraction b;
    CalculatorNoteKind note = NoNote;
};

// A denominator of 0 can serve as the mark because the spin buttons do not go below 1, so no real
// operand for A looks like this.
const Fraction Keep = {0, 0, 0};

// Chains show that A takes each result: 1/2 + 1/3 leaves 5/6 in A, and a second Plus gives 5/6 +
// 1/3 = 7/6, shown as 1 1/6. Likewise -1 1/4 less 3/4 three times runs through -2 and -2 3/4 to -3
// 1/2. A whole result keeps its denominator in A, as 3 0/2 does, while a value of zero goes back
// to 0/1.
const CalculationCase CalculationCases[] = {
    {"HalfPlusThird", {{{0, 1, 2}, {0, 1, 3}, Plus}}, {"5", "6"}, {0, 5, 6}, {0, 1, 3}},
    {"PlusAgainAddsBOnceMore", {{{0, 1, 2}, {0, 1, 3}, Plus}, {Keep, {0, 1, 3}, Plus}}, {"1", "1", "6"}, {1, 1, 6}, {0, 1, 3}},
    {"OneAndAHalfTwiceKeepsDenominator", {{{1, 1, 2}, {1, 1, 2}, Plus}}, {"3"}, {3, 0, 2}, {1, 1, 2}},
    {"ThreeDividedByHalf", {{{3, 0, 1}, {0, 1, 2}, DivideButton}}, {"6"}, {6, 0, 1}, {0, 1, 2}},
    // A result reads as the value it is: a minus in front belongs to all of
    // the mixed number, and the fraction part is positive. The minus sign
    // stands inside the field, so the 4 is right-aligned under the 1.
    {"MinusOnePlusAQuarter", {{{-1, 0, 1}, {0, 1, 4}, Plus}}, {"A not changed", "-3", " 4"}, {-1, 0, 1},
     {0, 1, 4}, NoteNotInA},
    {"MinusOneMinusAQuarter", {{{-1, 0, 1}, {0, 1, 4}, Minus}}, {"-1", "1", "4"}, {-1, 1, 4}, {0, 1, 4}},
    // -1/4 has no place in A, whose numerator does not go below 0.
    {"HalfMinusThreeQuarters", {{{0, 1, 2}, {0, 3, 4}, Minus}}, {"A not changed", "-1", " 4"}, {0, 1, 2},
     {0, 3, 4}, NoteNotInA},
    {"HalfMinusOneAndAHalfIsMinusOne", {{{0, 1, 2}, {1, 1, 2}, Minus}}, {"-1"}, {-1, 0, 2}, {1, 1, 2}},
    // The boxes read as the child reads them: -2 1/2 is -2.5.
    {"MinusTwoAndAHalfSquared", {{{-2, 1, 2}, {-2, 1, 2}, Times}}, {"6", "1", "4"}, {6, 1, 4}, {-2, 1, 2}},
    {"MinusTwoAndAHalfPlusOne", {{{-2, 1, 2}, {1, 0, 1}, Plus}}, {"-1", "1", "2"}, {-1, 1, 2}, {1, 0, 1}},
    {"MinusOneAndAQuarterThreeTimes",
     {{{-1, 1, 4}, {0, 3, 4}, Minus}, {Keep, {0, 3, 4}, Minus}, {Keep, {0, 3, 4}, Minus}},
     {"-3", "1", "2"}, {-3, 1, 2}, {0, 3, 4}},
    {"DividedByMinusOne", {{{1, 1, 2}, {-1, 0, 1}, DivideButton}}, {"-1", "1", "2"}, {-1, 1, 2}, {-1, 0, 1}},
    // A zero goes into A as 0 over 1, whatever the denominators were.
    {"TimesZeroOverALargeDenominator", {{{0, 1, 700}, {0, 0, 500}, Times}}, {"0"}, {0, 0, 1}, {0, 0, 500}},
    {"AMixedNumberMinusItself", {{{3, 2, 997}, {3, 2, 997}, Minus}}, {"0"}, {0, 0, 1}, {3, 2, 997}},
    {"ZeroTimesZero", {{{0, 0, 1}, {0, 0, 1}, Times}}, {"0"}, {0, 0, 1}, {0, 0, 1}},
    {"TwoQuartersTimesTwo", {{{0, 2, 4}, {2, 0, 1}, Times}}, {"1"}, {1, 0, 4}, {2, 0, 1}},
    // A denominator of 988027 does not fit A's spin button: the result is
    // shown with the note, A stays, and "+" again gives the same result.
    {"TwoPrimeDenominatorsLeaveA", {{{0, 1, 997}, {0, 1, 991}, Plus}}, {"A not changed", "  1988", "988027"},
     {0, 1, 997}, {0, 1, 991}, NoteNotInA},
    {"TwoPrimeDenominatorsTwice", {{{0, 1, 997}, {0, 1, 991}, Plus}, {Keep, {0, 1, 991}, Plus}},
     {"A not changed", "  1988", "988027"}, {0, 1, 997}, {0, 1, 991}, NoteNotInA},
    // 999000 x 999000 does not fit 32 bits; the display shows the exact product.
    {"LargestOperandsMultiplied", {{{999, 999, 999}, {999, 999, 999}, Times}}, {"A not changed", "1000000"},
     {999, 999, 999}, {999, 999, 999}, NoteNotInA},
    {"BelowTheLeastWholePart", {{{-999, 0, 1}, {1, 0, 1}, Minus}}, {"A not changed", "-1000"}, {-999, 0, 1},
     {1, 0, 1}, NoteNotInA},
    {"DivisionByZero", {{{1, 1, 2}, {0, 0, 1}, DivideButton}}, {"Cannot divide by zero"}, {1, 1, 2}, {0, 0, 1},
     NoteDivideByZero},
    {"DivisionByZeroOverFive", {{{1, 1, 2}, {0, 0, 5}, DivideButton}}, {"Cannot divide by zero"}, {1, 1, 2},
     {0, 0, 5}, NoteDivideByZero},
    {"ZeroDividedByZero", {{{0, 0, 1}, {0, 0, 1}, DivideButton}}, {"Cannot divide by zero"}, {0, 0, 1}, {0, 0, 1},
     NoteDivideByZero},
    // After a division by zero the last result is still the one shown next.
    {"DivisionByZeroThenPlus", {{{0, 1, 2}, {0, 0, 1}, DivideButton}, {Keep, {0, 1, 3}, Plus}}, {"5", "6"},
     {0, 5, 6}, {0, 1, 3}},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class CalculationTest : public CalculatorTest, public testing::WithParamInterface<CalculationCase> {};

TEST_P(CalculationTest, ShowsTheResultAndReplacesA)
{
    const CalculationCase& c = GetParam();
    std::vector<std::string> shown;
    Fraction a{}, b{};
    RunCalculator([&](HWND dialog) {
        for (const Step& step : c.steps) {
            // Skipping A leaves the previous result, or the unchanged operand when a note was set,
            // as the left side of this step. B has no such mark and is set every time.
            if (step.a.denominator != 0) {
                SetOperand(dialog, FirstA, step.a);
            }
            SetOperand(dialog, FirstB, step.b);
            Press(dialog, step.button);
        }
        // Display and boxes are read while the dialog is still open, since their windows belong to
        // it.
        shown = DisplayTexts(dialog);
        a = QueryOperand(dialog, FirstA);
        b = QueryOperand(dialog, FirstB);
    });
    // Checked first: if the dialog had not opened, the script would not have run and the lines
    // below would compare empty locals.
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(shown, c.display);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    // The note is program state and not a control, so it can still be read after the dialog is
    // done.
    EXPECT_EQ(CalculatorNote, c.note);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationTest, testing::ValuesIn(CalculationCases),
                         [](const testing::TestParamInfo<CalculationCase>& info) { return std::string(info.param.name); });

TEST_F(CalculatorTest, OpensAtZeroAndReopensAtZero)
{
    std::vector<std::string> first, second;
    Fraction a{}, b{};
    RunCalculator([&](HWND dialog) {
        first = DisplayTexts(dialog);
        // 2 1/3 + 1 1/4 = 3 7/12 leaves a result, a changed A and a B behind, so the second
        // opening has something to clear.
        SetOperand(dialog, FirstA, {2, 1, 3});
        SetOperand(dialog, FirstB, {1, 1, 4});
        Press(dialog, Plus);
    });
    RunCalculator([&](HWND dialog) {
        second = DisplayTexts(dialog);
        a = QueryOperand(dialog, FirstA);
        b = QueryOperand(dialog, FirstB);
    });
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(first, std::vector<std::string>{"0"});
    EXPECT_EQ(second, std::vector<std::string>{"0"});
    EXPECT_EQ(a, (Fraction{0, 0, 1}));
    EXPECT_EQ(b, (Fraction{0, 0, 1}));
    // No button was pressed in the second run, so this 0/1 comes from opening the dialog and not
    // from a calculation.
    EXPECT_EQ(CalculatorResult, (Fraction{0, 0, 1}));
}

TEST_F(CalculatorTest, DisplayStartsAtItsMiddleTenAboveItsBottom)
{
    std::vector<pmtest::JournalEntry> entries;
    RECTL rect{};
    RunCalculator([&](HWND dialog) {
        SetOperand(dialog, FirstA, {0, 1, 2});
        SetOperand(dialog, FirstB, {0, 1, 3});
        Press(dialog, Plus);
        // Taken inside the script because the display window is needed; the positions below are
        // measured against this rectangle.
        WinQueryWindowRect(WinWindowFromID(dialog, DisplayId), &rect);
        entries = PaintDisplay(dialog);
    });
    std::vector<pmtest::JournalEntry> texts;
    bool filledWhite = false;
    for (const pmtest::JournalEntry& entry : entries) {
        if (entry.op == "text") {
            texts.push_back(entry);
        }
        filledWhite |= entry.op == "fillrect" && entry.color == "CLR_WHITE";
    }
    EXPECT_TRUE(filledWhite);
    // 1/2 + 1/3 = 5/6 has no whole part, so exactly two texts are drawn, the numerator first. The
    // ASSERT protects the indexing that follows.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].points[0].x, rect.xRight / 2);
    EXPECT_EQ(texts[1].points[0].x, rect.xRight / 2);
    // Presentation Manager counts y upwards from the bottom, so the denominator sits 10 above the
    // lower edge and the numerator has the larger y.
    EXPECT_EQ(texts[1].points[0].y, rect.yBottom + 10);
    EXPECT_GT(texts[0].points[0].y, rect.yBottom + 10);
}

// The bar, stroked across the field, keeps clear of the denominator's
// ascender below it and of the numerator's baseline above it.
TEST_F(CalculatorTest, TheFractionBarClearsTheDigits)
{
    std::vector<pmtest::JournalEntry> entries;
    RunCalculator([&](HWND dialog) {
        SetOperand(dialog, FirstA, {0, 1, 2});
        SetOperand(dialog, FirstB, {0, 1, 3});
        Press(dialog, Plus);
        entries = PaintDisplay(dialog);
    });
    // The ascender is read from MainPS after UseDefaultFont, so the check is meaningful only while
    // the display draws its digits in that same font.
    UseDefaultFont(MainPS);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(MainPS, sizeof(metrics), &metrics);
    std::vector<pmtest::JournalEntry> texts, strokes;
    for (const pmtest::JournalEntry& entry : entries) {
        if (entry.op == "text")
            texts.push_back(entry);
        if (entry.op == "stroke")
            strokes.push_back(entry);
    }
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(strokes.size(), 1u);
    const LONG barY = strokes[0].points[0].y;
    // A stroke is centred on its line, so half its width reaches to either side of barY.
    const LONG half = strokes[0].lineWidth / 2;
    // With y growing upwards, the denominator's baseline plus the ascender is the highest its
    // digits reach; the bar's lower edge must be above that and its upper edge below the
    // numerator's baseline.
    EXPECT_GT(barY - half, texts[1].points[0].y + metrics.lMaxAscender);
    EXPECT_LT(barY + half, texts[0].points[0].y);
}

// With the spin limits widened, products grow past what a Fraction holds: the
// display then says so, A keeps the last value that fitted, and the next
// result that fits is shown again.
TEST_F(CalculatorTest, AChainThatOverflowsShowsTooLarge)
{
    std::vector<std::vector<std::string>> shown;
    std::vector<Fraction> as;
    RunCalculator([&](HWND dialog) {
        // Only the two whole parts need more room; numerators stay 0 and denominators 1 throughout
        // the chain.
        for (ULONG id : {3001UL, 3004UL}) {
            WidenLimits(dialog, id);
        }
        SetOperand(dialog, FirstA, {1000, 0, 1});
        SetOperand(dialog, FirstB, {1000, 0, 1});
        // 1000 x 1000 = 1000000, then 1000000000; the third product, 10^12, is past 2147483647, so
        // A stays at 1000000000. Minus then starts from that value: 1000000000 - 1000 = 999999000.
        for (USHORT button : {Times, Times, Times, Minus}) {
            Press(dialog, button);
            shown.push_back(DisplayTexts(dialog));
            as.push_back(QueryOperand(dialog, FirstA));
        }
    });
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], std::vector<std::string>{"1000000"});
    EXPECT_EQ(shown[1], std::vector<std::string>{"1000000000"});
    EXPECT_EQ(shown[2], std::vector<std::string>{"Too large to show"});
    EXPECT_EQ(as[2], (Fraction{1000000000, 0, 1}));
    EXPECT_EQ(shown[3], std::vector<std::string>{"999999000"});
    EXPECT_EQ(as[3], (Fraction{999999000, 0, 1}));
    // The note does not linger: the Minus that fitted has cleared what the third Times set.
    EXPECT_EQ(CalculatorNote, NoNote);
}

TEST_F(CalculatorTest, LeavesTheQuestionItsAnswerAndTheProfileAlone)
{
    CurrentKind = 501;
    // Asks for a new question, which the paint below makes, so there are real values for the
    // calculator to leave alone.
    NewQuestion = 1;
    ShowAnswer = 0;
    WinInvalidateRect(MainClient, nullptr, FALSE);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    // Set after the paint, so the answer counts as shown when the calculator opens and a reset
    // would be noticed.
    ShowAnswer = 1;
    // Copies by value, taken just before the dialog opens; references would follow a change and
    // hide it.
    const FractionQuestionRecord question = FractionQuestionState;
    const Fraction answerValue = AnswerValue;
    const StudentProfileRecord profile = StudentProfile;

    RunCalculator([](HWND dialog) {
        SetOperand(dialog, FirstA, {0, 1, 2});
        SetOperand(dialog, FirstB, {0, 1, 3});
        Press(dialog, Plus);
        // The second press works on the first result, 5/6 x 1/3 = 5/18, so the test covers a
        // calculator that has stored and reused a value.
        Press(dialog, Times);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrentKind, 501);
    EXPECT_EQ(ShowAnswer, 1);
    // The paint has used up the request made above; a 1 here would mean that the calculator had
    // asked for another question.
    EXPECT_EQ(NewQuestion, 0u);
    EXPECT_EQ(FractionQuestionState.FirstFraction, question.FirstFraction);
    EXPECT_EQ(FractionQuestionState.SecondFraction, question.SecondFraction);
    EXPECT_EQ(FractionQuestionState.FractionAnswer, question.FractionAnswer);
    EXPECT_EQ(AnswerValue, answerValue);
    // Compares the whole record byte by byte, so a field added to the profile later is covered
    // without a change here.
    EXPECT_EQ(std::memcmp(&StudentProfile, &profile, sizeof(profile)), 0);
}

struct LimitCase {
    ULONG id;
    LONG lower;
    LONG upper;
};

// The two operands have the same limits: only whole parts go below 0, and denominators start at 1,
// so a zero denominator cannot be entered.
const LimitCase LimitCases[] = {
    {3001, -999, 999}, {3002, 0, 999}, {3003, 1, 999}, {3004, -999, 999}, {3005, 0, 999}, {3006, 1, 999},
};

// Values beyond the limits stop at them, so denominators entered stay at 1 or more.
TEST_F(CalculatorTest, SpinButtonsHaveTheirLimits)
{
    std::vector<LONG> below, above;
    bool allControls = true;
    RunCalculator([&](HWND dialog) {
        // The other tests here use ids up to 3011; the remaining ones up to 3017 are only checked
        // to exist.
        for (ULONG id = 3001; id <= 3017; ++id) {
            allControls &= WinWindowFromID(dialog, id) != NULLHANDLE;
        }
        allControls &= WinWindowFromID(dialog, DID_CANCEL) != NULLHANDLE;
        for (const LimitCase& limit : LimitCases) {
            LONG value = 0;
            // -5000 and 5000 lie beyond the limits of every box, so the value read back is the
            // limit itself.
            WinSendDlgItemMsg(dialog, limit.id, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(-5000)), MPVOID());
            WinSendDlgItemMsg(dialog, limit.id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
            below.push_back(value);
            WinSendDlgItemMsg(dialog, limit.id, SPBM_SETCURRENTVALUE, MPFROMLONG(5000), MPVOID());
            WinSendDlgItemMsg(dialog, limit.id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
            above.push_back(value);
        }
    });
    EXPECT_TRUE(allControls);
    // Guards the indexing below; above is filled in the same loop and has the same length.
    ASSERT_EQ(below.size(), std::size(LimitCases));
    for (size_t i = 0; i < std::size(LimitCases); ++i) {
        EXPECT_EQ(below[i], LimitCases[i].lower) << LimitCases[i].id;
        EXPECT_EQ(above[i], LimitCases[i].upper) << LimitCases[i].id;
    }
}

// Cancel dismisses the dialog with result 1; the test's own answer would be
// DID_CANCEL (2) if it had stayed open.
TEST_F(CalculatorTest, CancelDismissesWithOne)
{
    script = [](HWND dialog) { Press(dialog, DID_CANCEL); };
    // Opened directly instead of through RunCalculator, because the menu command does not hand
    // back the dialog's result.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, MainClient, FractionCalcProc, NULLHANDLE, 3000, nullptr), 1u);
    EXPECT_EQ(opened, 1);
}

}  // namespace
