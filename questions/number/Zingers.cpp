/*
 * Shows multiple-choice puzzles from a fixed table, some of them with a random number worked into
 * their lines. A new question picks a table index and asks for a number; both stay in
 * ZingersState, so later paints repeat the same puzzle. The puzzle's rule links the steps: it sets
 * the range DrawValue draws from and the arguments FormatZinger passes to the texts. DrawZingers
 * then writes the finished lines, sets the teacher line and ExpectedAnswer from the letter, and
 * adds the answer when ShowAnswer is set.
 */
#include <cstdio>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/number.h"

ZingersRecord ZingersState = {0, 0, 1};

namespace {

// How a puzzle's random number is drawn and fills its lines.
enum class ZingerRule {
    Fixed,        // no number
    SameFour,     // 0: V four times, then V and 2V as choices C and D
    Remainder,    // 1: 10V + 10, 100V, 10V
    Differences,  // 2: V, V + 1, V + 2, V + 3 and 4V
    LeapDay,      // 12: the day V, which also decides the letter
    Factor,       // 18: 1111V, then V, 11V, 111V, 1111V as choices
};

// One row of the table. The texts are looked up in the current language when the puzzle is
// formatted, not here. Their placeholders must match in number, type and order what FormatZinger
// passes for the row's rule, in translations too, because printf cannot check them.
struct Zinger {
    PCSZ question[2];  // the second line is null where there is none
    PCSZ choices;
    CHAR letter;       // 0 where the number decides it
    ZingerRule rule;
};

// Every line goes through printf formatting, so "%%" shows as one "%". The
// spacing inside the choices lines is part of the texts. The letters A to D
// are the answer's and stay as they are in every language.
constexpr Zinger Zingers[] = {
    {{NLS_TEXT("Zingers", "(%d + %d) x (%d - %d)=")},
     NLS_TEXT("Zingers", "A) 0     B) 1    C) %d    D) %d"),
     'A',
     ZingerRule::SameFour},
    {{NLS_TEXT("Zingers", "When (%d + %d + %d + 2) is divided by 5, the remainder is")},
     NLS_TEXT("Zingers", "A) 1     B) 2    C) 3   D) 4"),
     'B',
     ZingerRule::Remainder},
    {{NLS_TEXT("Zingers", "(%d - 1) + (%d - 2) + (%d - 3) + (%d - 4) = %d - ?")},
     NLS_TEXT("Zingers", "A) 0     B) 3    C) 4   D) 10"),
     'C',
     ZingerRule::Differences},
    {{NLS_TEXT("Zingers", "If an even number is multiplied by 5,"),
      NLS_TEXT("Zingers", "the ones' digit of the product is")},
     NLS_TEXT("Zingers", "A) 0     B) 1    C) 2   D) 5"),
     'A',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "What is the product of the number of days in a week"),
      NLS_TEXT("Zingers", "and the number of months in a year?")},
     NLS_TEXT("Zingers", "A) 5     B) 19    C) 60   D)84"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Find the missing number: 400 - 100 = ? - 50")},
     NLS_TEXT("Zingers", "A) 350     B) 300    C) 200   D) 150"),
     'A',
     ZingerRule::Fixed},
    //: Nickels (5 cents), quarters (25 cents) and dimes (10 cents) are coins of the United States; use coins
    //: of your country's money with the same values, or keep these and their values.
    {{NLS_TEXT("Zingers", "The sum of 5 nickels and 5 quarters"), NLS_TEXT("Zingers", "has the same value as?")},
     NLS_TEXT("Zingers", "A) 3 dimes     B) 8 dimes    C) 10 dimes   D) 15 dimes"),
     'D',
     ZingerRule::Fixed},
    {{"7766 - 6677 ="}, NLS_TEXT("Zingers", "A) 1089     B) 1099    C) 1189   D) 1199"), 'A', ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Of the following, which has the MOST"), NLS_TEXT("Zingers", "whole number divisors?")},
     NLS_TEXT("Zingers", "A) 16     B) 34    C) 85   D) 121"),
     'A',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "I multiplied my age by 4, added 20, divided by 2, and then"),
      NLS_TEXT("Zingers", "subtracted twice my age. What number did I finally get?")},
     NLS_TEXT("Zingers", "A) 0     B) 5    C) 10   D) 20"),
     'C',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Of the following, which CANNOT be the number of points in"),
      NLS_TEXT("Zingers", "which a line can intersect(cross or touch) a circle?")},
     NLS_TEXT("Zingers", "A) 3     B) 2    C) 1   D) 0"),
     'A',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "The average of eight 8's is")},
     NLS_TEXT("Zingers", "A) 1     B) 8    C) 64   D) 88"),
     'B',
     ZingerRule::Fixed},
    //: %s is an ordinal number ("69th"); the choices are the days of March.
    {{NLS_TEXT("Zingers", "In a leap year, the %s day of the year will be March the ?")},
     NLS_TEXT("Zingers", "A) 9th     B) 10th    C) 11th   D) 12th"),
     0,
     ZingerRule::LeapDay},
    {{NLS_TEXT("Zingers", "Ten-million divided by ten-thousand equals")},
     NLS_TEXT("Zingers", "A) 10     B) 100    C) 1000   D) 10000"),
     'C',
     ZingerRule::Fixed},
    //: Write the times as your schools do (19:55 for 7:55pm), keeping the letter of the right one.
    {{NLS_TEXT("Zingers", "The time 475 minutes after 1:00pm is ")},
     NLS_TEXT("Zingers", "A) 7:55pm     B) 8:45pm    C) 8:55pm   D) 9:55pm"),
     'C',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Ann makes 5 out of every 6 shots she tries when she plays"),
      NLS_TEXT("Zingers", "basketball.  Out of 30 shots Ann tries, she will make ? shots.")},
     NLS_TEXT("Zingers", "A) 20   B) 24    C) 25   D) 29"),
     'C',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Mark is twice his sisters's age, and she is now 6.  If their"),
      NLS_TEXT("Zingers", "mother's age is twice the sum of their ages, how old is their mother?")},
     NLS_TEXT("Zingers", "A) 18   B) 24    C) 32   D) 36"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Which of the following products is equal to 1 million?")},
     NLS_TEXT("Zingers", "A) 10x10   B) 100x100    C) 1000x100   D) 1000x1000"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Which of the following is not a factor of %d?")},
     NLS_TEXT("Zingers", "A) %d   B) %d    C) %d   D) %d"),
     'C',
     ZingerRule::Factor},
    {{NLS_TEXT("Zingers", "If 10%% of 10%% of a certain number is 2, this certain number is?")},
     NLS_TEXT("Zingers", "A) 20   B) 100    C) 120   D) 200"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "If the space shuttle circles the earth once every half-hour,"),
      NLS_TEXT("Zingers", "then in 24 hours the shuttle will circle the earth __ times?")},
     NLS_TEXT("Zingers", "A) 48   B) 36    C) 24   D) 12"),
     'A',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "When 57999 is divided by 58, the quotient is __ and the"),
      NLS_TEXT("Zingers", "remainder is 57?")},
     NLS_TEXT("Zingers", "A) 1   B) 9    C) 99   D) 999"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "The sum of two prime numbers between 20 and 30 is?")},
     NLS_TEXT("Zingers", "A) 44   B) 50    C) 52   D) 54"),
     'C',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "A whole number greater than 20 and less than 2000. What"),
      NLS_TEXT("Zingers", "is the smallest possible value of the sum of all its digits?")},
     NLS_TEXT("Zingers", "A) 0   B) 1    C) 2   D) 3"),
     'B',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "If two different whole numbers are both less than 10, their"),
      NLS_TEXT("Zingers", "product could equal?")},
     NLS_TEXT("Zingers", "A) 0   B) 1    C) 100   D) 101"),
     'A',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "Which of the following numbers cannot be expressed as the"),
      NLS_TEXT("Zingers", "product of two consecutive whole numbers?")},
     NLS_TEXT("Zingers", "A) 0   B) 2    C) 56   D) 63"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "What is the fewest number of squares, each with a perimeter"),
      NLS_TEXT("Zingers", "of 4, that would completely cover a square with sides of 4?")},
     NLS_TEXT("Zingers", "A) 1   B) 4    C) 8   D) 16"),
     'D',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "The sum of five different positive integers is 500. The largest"),
      NLS_TEXT("Zingers", "possible value for one of the integers is?")},
     NLS_TEXT("Zingers", "A) 102   B) 490    C) 494   D) 499"),
     'B',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "The average of 6 numbers is 12. Subtract 6 from one of these"),
      NLS_TEXT("Zingers", "numbers. The six numbers would then have an average of?")},
     NLS_TEXT("Zingers", "A) 6   B) 10    C) 11   D) 12"),
     'C',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "The length of each side of a hexagon is a whole number. The"),
      NLS_TEXT("Zingers", "perimeter of the hexagon cannot equal?")},
     NLS_TEXT("Zingers", "A) 5   B) 1991    C) 1992   D) 1993"),
     'A',
     ZingerRule::Fixed},
    {{NLS_TEXT("Zingers", "If an odd number is multiplied by 5,"),
      NLS_TEXT("Zingers", "the ones' digit of the product is")},
     NLS_TEXT("Zingers", "A) 0     B) 1    C) 2   D) 5"),
     'D',
     ZingerRule::Fixed},
};
// DrawZingers draws its index from 0 to ZingerCount - 1, so a puzzle added or removed above needs
// ZingerCount changed with it.
static_assert(sizeof(Zingers) / sizeof(Zingers[0]) == ZingerCount);

// The letters every puzzle offers, in the order of its choices line.
constexpr PCSZ ZingerLetters[] = {NLS_TEXT("Zingers", "A"), NLS_TEXT("Zingers", "B"), NLS_TEXT("Zingers", "C"),
                                  NLS_TEXT("Zingers", "D")};

// Multiples of V wrap rather than overflow, for a value a test has set.
LONG Times(LONG factor, LONG value)
{
    // Signed overflow is undefined in C++, while unsigned arithmetic wraps, hence the casts. The
    // numbers DrawValue gives stay far from the limit; the largest product is 2 x 9999 = 19998.
    return static_cast<LONG>(static_cast<ULONG>(factor) * static_cast<ULONG>(value));
}

// The addend may be negative: as an unsigned number -4 wraps round, and 69 + -4 still comes out as
// 65.
LONG Plus(LONG value, LONG addend)
{
    return static_cast<LONG>(static_cast<ULONG>(value) + static_cast<ULONG>(addend));
}

// Each range is chosen so that the letter in the table, or the one worked out for LeapDay, stays
// right for every number in it. A new range has to be checked against the choices as well as the
// question.
LONG DrawValue(ZingerRule rule)
{
    switch (rule) {
    case ZingerRule::SameFour:
        // The second factor is V - V, so the product is 0 and A holds for any V. With 1234 the
        // wrong choices C and D read 1234 and 2468, neither of them 0.
        return RandomInRange(1111, 9999);
    case ZingerRule::Remainder:
        // The sum is 120V + 12, and 120V divides by 5, so the remainder is 2, choice B, whatever V
        // is. With V = 3 it is 40 + 300 + 30 + 2 = 372.
        return RandomInRange(2, 9);
    case ZingerRule::Differences:
        // Each bracket comes to V - 1, so the left side is 4V - 4 and the missing number is 4,
        // choice C. With V = 200 it is 4 x 199 = 796 = 800 - 4.
        return 100 * RandomInRange(2, 9);
    case ZingerRule::LeapDay:
        // Just the four days that the choices name; any other day would have no letter.
        return RandomInRange(69, 72);
    case ZingerRule::Factor:
        // 1111V / 111V is not whole for any V, so C is the one that is not a factor, while V, 11V
        // and 1111V divide evenly. With V = 3, 3333 / 333 leaves 3.
        return RandomInRange(1, 9);
    case ZingerRule::Fixed:
        break;
    }
    // Fixed puzzles have no placeholder to fill, so the 0 is not shown.
    return 0;
}

// The puzzle's lines with its number filled in.
struct ZingerLines {
    CHAR question[2][160];
    CHAR choices[160];
    CHAR letter;
};

// Fills the texts of one puzzle with v and settles its letter. It changes no shared state, so the
// same puzzle and number give the same lines on each paint, as long as the language stays the
// same.
ZingerLines FormatZinger(const Zinger& zinger, LONG v)
{
    // Zeroed first, so the second question line is an empty string for a puzzle that has one line.
    ZingerLines lines = {};
    lines.letter = zinger.letter;
    const PCSZ q = WinNlsText("Zingers", zinger.question[0]);
    const PCSZ c = WinNlsText("Zingers", zinger.choices);
    switch (zinger.rule) {
    case ZingerRule::Fixed:
        std::snprintf(lines.question[0], sizeof(lines.question[0]), q);
        std::snprintf(lines.choices, sizeof(lines.choices), c);
        break;
    case ZingerRule::SameFour:
        std::snprintf(lines.question[0], sizeof(lines.question[0]), q, v, v, v, v);
        std::snprintf(lines.choices, sizeof(lines.choices), c, v, Times(2, v));
        break;
    case ZingerRule::Remainder:
        // The arguments follow the order in the question, 10V + 10 first; the 2 that ends the sum
        // is part of the text.
        std::snprintf(lines.question[0], sizeof(lines.question[0]), q, Plus(Times(10, v), 10), Times(100, v),
                      Times(10, v));
        std::snprintf(lines.choices, sizeof(lines.choices), c);
        break;
    case ZingerRule::Differences:
        std::snprintf(lines.question[0], sizeof(lines.question[0]), q, v, Plus(v, 1), Plus(v, 2), Plus(v, 3),
                      Times(4, v));
        std::snprintf(lines.choices, sizeof(lines.choices), c);
        break;
    case ZingerRule::LeapDay:
        // Day 69 of a leap year is March 9, so the day 69 ... 72 picks A ... D.
        CHAR day[16];
        // This question takes a string, not a number, so the day is written as an ordinal first.
        FormatOrdinal(day, sizeof(day), v);
        std::snprintf(lines.question[0], sizeof(lines.question[0]), q, day);
        std::snprintf(lines.choices, sizeof(lines.choices), c);
        // The table holds 0 for this letter. The character code of A is 65, so 69 - 4 gives A and
        // 72 - 4 = 68 gives D.
        lines.letter = static_cast<CHAR>(Plus(v, -4));
        break;
    case ZingerRule::Factor:
        std::snprintf(lines.question[0], sizeof(lines.question[0]), q, Times(1111, v));
        std::snprintf(lines.choices, sizeof(lines.choices), c, v, Times(11, v), Times(111, v), Times(1111, v));
        break;
    }
    // No second line in the table has a number in it, so none is passed. One that needs a number
    // would have to be formatted in the switch above.
    if (zinger.question[1])
        std::snprintf(lines.question[1], sizeof(lines.question[1]), WinNlsText("Zingers", zinger.question[1]));
    return lines;
}

}  // namespace

// The order matters: the index is settled and checked first, then the number is drawn to suit that
// puzzle's rule, and only then are the lines formatted. Index and number are kept between paints,
// so turning ShowAnswer on does not change the puzzle.
LONG DrawZingers(HPS hps)
{
    ZingersRecord& z = ZingersState;
    if (NewQuestion) {
        z.ZingerIndex = RandomInRange(0, ZingerCount - 1);
        NewQuestion = 0;
        // The number kept from the last puzzle may lie outside the range of the new rule, so a
        // fresh one is asked for.
        z.ZingerNeedsValue = 1;
    }
    // Has to come before the table is read. With such an index nothing is drawn, and
    // ExpectedAnswer and the teacher line are left as they were.
    if (z.ZingerIndex < 0 || z.ZingerIndex >= ZingerCount)
        return 0;
    const Zinger& zinger = Zingers[z.ZingerIndex];

    GpiSetColor(hps, CLR_BLACK);
    const LONG x = 100;
    LONG y = PaintRect.yTop / 2;

    // A puzzle without a number leaves the flag set; only the next new
    // puzzle looks at it again.
    if (zinger.rule != ZingerRule::Fixed && z.ZingerNeedsValue) {
        z.ZingerValue = DrawValue(zinger.rule);
        z.ZingerNeedsValue = 0;
    }
    // For a Fixed puzzle this may be left over from an earlier one; FormatZinger does not use it
    // there.
    const LONG v = z.ZingerValue;
    const ZingerLines lines = FormatZinger(zinger, v);

    DrawTextAt(hps, x, y, lines.question[0]);
    // The position moves down only when there is a second line, so the choices keep the same gap
    // below the question either way.
    if (zinger.question[1]) {
        y -= CharHeight;
        DrawTextAt(hps, x, y, lines.question[1]);
    }
    y -= 2 * CharHeight;
    DrawTextAt(hps, x, y, lines.choices);

    CHAR text[64];
    std::snprintf(text, sizeof(text), "%c", lines.letter);
    ShowTeacherLine(text);
    // The choice is given as an index from 0, so the letter C becomes 2. This is set on each
    // paint, whether or not the answer is shown.
    ExpectedAnswer = ChoiceAnswer(ZingerLetters, 4, lines.letter - 'A');

    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        y -= CharHeight;
        // The teacher line has already been given its text, so the buffer is used again here and
        // for the lines below.
        std::snprintf(text, sizeof(text), WinNlsText("Zingers", "%c is the correct answer."), lines.letter);
        DrawTextAt(hps, x, y, text);
        // Only this puzzle gets an explanation: its point is that the second bracket is zero, so
        // the sum in the first need not be worked out.
        if (zinger.rule == ZingerRule::SameFour) {
            GpiSetColor(hps, CLR_BLUE);
            y -= CharHeight;
            std::snprintf(text, sizeof(text), WinNlsText("Zingers", "%d - %d is zero."), v, v);
            DrawTextAt(hps, x, y, text);
            y -= CharHeight;
            DrawTextAt(hps, x, y, WinNlsText("Zingers", "Anything times zero is zero."));
            y -= CharHeight;
            std::snprintf(text, sizeof(text),
                          WinNlsText("Zingers", "Therefore it is not necessary to calculate %d + %d."), v, v);
            DrawTextAt(hps, x, y, text);
        }
    }
    return 0;
}
