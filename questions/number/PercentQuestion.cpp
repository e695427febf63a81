/*
 * Makes, draws and answers five kinds of percent exercise, chosen by CurrentKind. On a new
 * question the numbers are drawn once into PercentQuestionState and NewQuestion is cleared, so
 * later paints show the same exercise. Each paint works the answer out again from those numbers,
 * hands it to ExpectedAnswer and the teacher line, and writes the exercise in black. With
 * ShowAnswer set, the answer follows in red.
 */
#include <cstdint>
#include <cstdio>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/Fraction.h"
#include "questions/number/number.h"

PercentQuestionRecord PercentQuestionState;

namespace {

constexpr AnswerUnit PercentUnit = {"%", NLS_TEXT("Percent", "percent"), 1, NLS_TEXT("Percent", "percent")};

// The whole percent of num / den is rounded unless den divides 100 x num.
bool RoundedPercent(LONG num, LONG den)
{
    // Widening before the multiplication keeps 100 x num from overflowing. 1/8 leaves 100 % 8 = 4,
    // so it is rounded; 1/4 leaves 0, so it is exact.
    return den != 0 && (int64_t{100} * num) % den != 0;
}

// The whole percent of num / den with halves rounded up, as pupils are
// taught (1/8 is 13%, not the 12% of rounding halves to even). Exact in
// 64-bit integers; a denominator of 0 gives 0.
long long WholePercent(LONG num, LONG den)
{
    int64_t n = num;
    int64_t d = den;
    if (d == 0)
        return 0;
    // The sign moves to the numerator, so 2 * d is positive and a negative remainder below means a
    // negative quotient.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // This is 100n/d + 1/2 over the common denominator 2d, so rounding down gives the nearest
    // whole: 1/8 gives 208 / 16 = 13.
    const int64_t twice = 200 * n + d;
    int64_t percent = twice / (2 * d);
    // Division truncates toward zero, which is one too high for a negative inexact quotient: -1/3
    // gives -197 / 6 = -32, corrected to -33.
    if (twice % (2 * d) < 0)
        --percent;
    return percent;
}

void GeneratePercentQuestion()
{
    PercentQuestionRecord& q = PercentQuestionState;
    switch (CurrentKind) {
    case 1001:
    case 1004:
        q.PercentNumberA = RandomInRange(0, 99);
        AnswerReal = q.PercentNumberA / 100.0;
        break;
    case 1002:
        q.PercentNumberB = RandomInRange(1, 99);
        // The upper bound B keeps the fraction at or below 1, and B itself starts at 1, so the
        // division below does not meet 0.
        q.PercentNumberA = RandomInRange(1, q.PercentNumberB);
        // Kept unrounded: 1/8 is 12.5 here, while the answer drawn and expected is 13%.
        AnswerReal = q.PercentNumberA * 100.0 / q.PercentNumberB;
        break;
    case 1003:
        q.PercentNumberA = RandomInRange(0, 99);
        q.PercentNumberB = RandomInRange(0, 99);
        AnswerReal = q.PercentNumberA * static_cast<double>(q.PercentNumberB) / 100.0;
        break;
    case 1005: {
        q.PercentNumberA = RandomInRange(1, 100);
        q.PercentNumberB = 100;
        // 40 has g = 20 and becomes 2/5; 100 becomes 1/1.
        const int32_t g = GreatestCommonDivisor(q.PercentNumberA, 100);
        AnswerValue = {0, q.PercentNumberA / g, 100 / g};
        break;
    }
    }
}

// A whole percent as the language writes it: "25%", or "25 %" in French.
// The expected answer is made from the plain "25%", which every language reads.
void FormatPercent(PSZ text, size_t size, long long percent)
{
    //: A whole percent, as in "25%"; a language that sets the sign apart writes "%lld %%" with a no-break space.
    std::snprintf(text, size, WinNlsText("Percent", "%lld%%"), percent);
}

// The answer in red right after the current position, on the baseline y.
void DrawRedAfter(HPS hps, LONG y, PCSZ text)
{
    GpiSetColor(hps, CLR_RED);
    DrawTextAfter(hps, y, text);
}

}  // namespace

LONG DrawPercentQuestion(HPS hps)
{
    if (NewQuestion) {
        GeneratePercentQuestion();
        NewQuestion = 0;
    }
    const LONG p = PercentQuestionState.PercentNumberA;
    const LONG b = PercentQuestionState.PercentNumberB;
    const LONG cy = FigureCentre().y;
    POINTL at = {100, cy};
    CHAR answer[48];
    CHAR text[96];
    GpiSetColor(hps, CLR_BLACK);

    switch (CurrentKind) {
    case 1001:
        std::snprintf(answer, sizeof(answer), "%lld%%", WholePercent(p, 100));
        ExpectedAnswer = DecimalAnswer(answer, LookedUpUnit("Percent", PercentUnit), false);
        // The buffer is reused: the teacher line and the red text take the language's form, once
        // the expected answer has been made from the plain one.
        FormatPercent(answer, sizeof(answer), WholePercent(p, 100));
        ShowTeacherLine(answer);
        CHAR decimal[32];
        FormatDecimal(decimal, sizeof(decimal), "%.2f", p / 100.0);
        std::snprintf(text, sizeof(text), ShowAnswer ? "%s = " : WinNlsText("Percent", "%s = ?%%"), decimal);
        DrawTextAt(hps, at.x, at.y, text);
        break;
    case 1002:
        std::snprintf(answer, sizeof(answer), "%lld%%", WholePercent(p, b));
        ExpectedAnswer = DecimalAnswer(answer, LookedUpUnit("Percent", PercentUnit), RoundedPercent(p, b));
        FormatPercent(answer, sizeof(answer), WholePercent(p, b));
        ShowTeacherLine(answer);
        DrawFraction({0, p, b}, hps, &at);
        at = {at.x + CharWidth / 2, cy + CharHeight / 2};
        DrawTextAt(hps, at.x, at.y, ShowAnswer ? " = " : WinNlsText("Percent", " = what whole %?"));
        break;
    case 1003:
        // Both numbers are whole, so two decimals lose nothing: 25% of 30 is 7.50.
        std::snprintf(answer, sizeof(answer), "%.2f", p * static_cast<double>(b) / 100.0);
        ExpectedAnswer = DecimalAnswer(answer, NoUnit, false);
        UseLanguageDecimal(answer);
        ShowTeacherLine(answer);
        std::snprintf(text, sizeof(text),
                      ShowAnswer ? WinNlsText("Percent", "%d%% of %d = ") : WinNlsText("Percent", "%d%% of %d = ?"), p,
                      b);
        DrawTextAt(hps, at.x, at.y, text);
        break;
    case 1004:
        std::snprintf(answer, sizeof(answer), "%.2f", p / 100.0);
        ExpectedAnswer = DecimalAnswer(answer, NoUnit, false);
        UseLanguageDecimal(answer);
        ShowTeacherLine(answer);
        std::snprintf(text, sizeof(text),
                      ShowAnswer ? WinNlsText("Percent", "%d%% = ") : WinNlsText("Percent", "%d%% = what decimal?"), p);
        DrawTextAt(hps, at.x, at.y, text);
        break;
    case 1005: {
        const int32_t g = GreatestCommonDivisor(p, b);
        const Fraction lowest = {0, p / g, b / g};
        std::snprintf(answer, sizeof(answer), " %d/%d", lowest.numerator, lowest.denominator);
        ShowTeacherLine(answer);
        ExpectedAnswer = FractionAnswer(0, lowest.numerator, lowest.denominator);
        std::snprintf(text, sizeof(text),
                      ShowAnswer ? WinNlsText("Percent", " %d%% = ") : WinNlsText("Percent", " %d%% = what fraction?"),
                      p);
        DrawTextAt(hps, at.x, at.y, text);
        // The fraction is drawn as a figure, not as text, so this case places it itself and
        // returns before the shared red text at the end.
        if (ShowAnswer) {
            GpiQueryCurrentPosition(hps, &at);
            at.y -= CharHeight / 2;
            GpiSetColor(hps, CLR_RED);
            DrawFraction(lowest, hps, &at);
        }
        return 0;
    }
    // The answer buffer is still unset here, so an unknown kind has to return before the red text
    // below.
    default:
        return 0;
    }

    if (ShowAnswer)
        DrawRedAfter(hps, at.y, answer);
    return 0;
}
