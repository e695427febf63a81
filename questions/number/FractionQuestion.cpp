/*
 * Generates, draws and speaks the fraction questions, and records the answer expected from the
 * child. A paint with NewQuestion set draws fresh numbers from the ranges in StudentProfile into
 * FractionQuestionState; later paints show that same record again. The generators differ by kind,
 * but they fill the same record, from which the teacher line, the expected answer, the figure and
 * the spoken comparison are then taken. The numbers must therefore be generated before anything is
 * shown.
 */
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/engine.h"
#include "profile/StudentProfile.h"
#include "questions/DrawerKit.h"
#include "questions/number/Fraction.h"
#include "questions/number/FractionWrap.h"
#include "questions/number/number.h"

// Outlives the paint that filled it, so that a repaint, or showing the answer later, refers to the
// same numbers.
FractionQuestionRecord FractionQuestionState;

namespace {

using Range = LONG StudentProfileRecord::*;

// The four kinds that draw two fractions from eight ranges and combine them.
struct OperationKind {
    SHORT kind;
    Range minA, maxA, minB, maxB, minC, maxC, minD, maxD;
    USHORT StudentProfileRecord::*mixed;
    int32_t (*operation)(const Fraction&, const Fraction&, Fraction&);
};

// Member pointers let one generator serve several kinds: a row names the profile fields to read,
// and they are read at each draw, so a changed profile takes effect with the next question.
const OperationKind OperationKinds[] = {
    {501, &StudentProfileRecord::FracAddMinA, &StudentProfileRecord::FracAddMaxA, &StudentProfileRecord::FracAddMinB,
     &StudentProfileRecord::FracAddMaxB, &StudentProfileRecord::FracAddMinC, &StudentProfileRecord::FracAddMaxC,
     &StudentProfileRecord::FracAddMinD, &StudentProfileRecord::FracAddMaxD, &StudentProfileRecord::FracAddMixed,
     FractionAdd},
    {503, &StudentProfileRecord::FracDivMinA, &StudentProfileRecord::FracDivMaxA, &StudentProfileRecord::FracDivMinB,
     &StudentProfileRecord::FracDivMaxB, &StudentProfileRecord::FracDivMinC, &StudentProfileRecord::FracDivMaxC,
     &StudentProfileRecord::FracDivMinD, &StudentProfileRecord::FracDivMaxD, &StudentProfileRecord::FracDivMixed,
     FractionDivide},
    {507, &StudentProfileRecord::FracMulMinA, &StudentProfileRecord::FracMulMaxA, &StudentProfileRecord::FracMulMinB,
     &StudentProfileRecord::FracMulMaxB, &StudentProfileRecord::FracMulMinC, &StudentProfileRecord::FracMulMaxC,
     &StudentProfileRecord::FracMulMinD, &StudentProfileRecord::FracMulMaxD, &StudentProfileRecord::FracMulMixed,
     FractionMultiply},
    {510, &StudentProfileRecord::FracSubMinA, &StudentProfileRecord::FracSubMaxA, &StudentProfileRecord::FracSubMinB,
     &StudentProfileRecord::FracSubMaxB, &StudentProfileRecord::FracSubMinC, &StudentProfileRecord::FracSubMaxC,
     &StudentProfileRecord::FracSubMinD, &StudentProfileRecord::FracSubMaxD, &StudentProfileRecord::FracSubMixed,
     FractionSubtract},
};

struct OperatorText {
    SHORT kind;
    PCSZ text;
};

// The word of kind 509 is only marked for translation here; OperatorFor looks it up when it draws.
const OperatorText OperatorTexts[] = {
    {501, "+"}, {503, "÷"}, {507, "x"}, {509, NLS_TEXT("Fractions", "of")}, {510, "-"},
};

// Kind 512 offers the three symbols always in this order.
constexpr PCSZ CompareChoices[] = {"<", "=", ">"};

// Null tells Generate that the kind is not in the table and needs a generator of its own.
const OperationKind* FindOperationKind(SHORT kind)
{
    for (const OperationKind& entry : OperationKinds) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

LONG Field(Range range)
{
    return StudentProfile.*range;
}

// Meaningful only after FractionNormalize, which moves whole parts out of the numerator: 6/3 has
// numerator 6 as drawn, and becomes 2 with numerator 0.
bool BothWhole(const Fraction& first, const Fraction& second)
{
    return first.numerator == 0 && second.numerator == 0;
}

// Kinds 501, 503 and 507. The answer does not take part in the acceptance
// test, so it is computed once, from the draw that is kept.
void GenerateOperation(const OperationKind& k, FractionQuestionRecord& q)
{
    const bool mixed = StudentProfile.*k.mixed != 0;
    LONG draws = 0;
    do {
        // The denominators are drawn before the numerators because, without mixed numbers, b and d
        // are the upper limits for a and c.
        const LONG b = RandomInRange(Field(k.minB), Field(k.maxB));
        const LONG a = mixed ? RandomInRange(Field(k.minA), Field(k.maxA)) : RandomInRange(Field(k.minA), b);
        const LONG d = RandomInRange(Field(k.minD), Field(k.maxD));
        const LONG c = mixed ? RandomInRange(Field(k.minC), Field(k.maxC)) : RandomInRange(Field(k.minC), d);
        q.FirstFraction = {0, a, b};
        q.SecondFraction = {0, c, d};
        FractionNormalize(q.FirstFraction);
        FractionNormalize(q.SecondFraction);
        // A draw such as 4/2 and 6/3 becomes 2 and 3 and is repeated, since no fraction is left in
        // it; one whole operand, as in 2 and 1/3, is accepted.
        ++draws;
    } while (BothWhole(q.FirstFraction, q.SecondFraction) && draws < FractionMaxDraws);
    q.FractionAnswer.whole = 0;
    k.operation(q.FirstFraction, q.SecondFraction, q.FractionAnswer);
}

// Kind 510: the second fraction is kept at most as large as the first by
// bounding its numerator with d x a / b, which must not be 0. One count of
// draws serves both loops.
void GenerateSubtraction(const OperationKind& k, FractionQuestionRecord& q)
{
    const bool mixed = StudentProfile.*k.mixed != 0;
    LONG draws = 0;
    do {
        LONG a, b, d, bound;
        do {
            b = RandomInRange(Field(k.minB), Field(k.maxB));
            a = mixed ? RandomInRange(Field(k.minA), Field(k.maxA)) : RandomInRange(Field(k.minA), b);
            d = RandomInRange(Field(k.minD), Field(k.maxD));
            // With a/b = 3/4 and d = 6 the bound is 18 / 4 = 4: 4/6 is still below 3/4, while 5/6
            // would exceed it. A zero b also gives the bound 0, so it is drawn again.
            bound = WrapQuotient(WrapMultiply(d, a), b);
            // Counted in the inner loop, so when the draws run out there the outer loop ends too,
            // and the total stays within FractionMaxDraws.
            ++draws;
        } while (bound == 0 && draws < FractionMaxDraws);
        const LONG maxC = Field(k.maxC);
        // With bound 4 and a profile range of 1 to 5, c is drawn from 1 to 4. With a range of 5 to
        // 9 nothing fits, and c is 4 without a draw.
        const LONG highC = maxC < bound ? maxC : bound;
        // With no subtrahend in the range within the bound, the largest one
        // within it keeps the difference at 0 or more.
        const LONG c = Field(k.minC) > highC ? (highC > 0 ? highC : 0) : RandomInRange(Field(k.minC), highC);
        q.FirstFraction = {0, a, b};
        q.SecondFraction = {0, c, d};
        FractionNormalize(q.FirstFraction);
        FractionNormalize(q.SecondFraction);
    } while (BothWhole(q.FirstFraction, q.SecondFraction) && draws < FractionMaxDraws);
    k.operation(q.FirstFraction, q.SecondFraction, q.FractionAnswer);
}

// Kind 509: a fraction of the whole number c; a/b must not be whole.
void GenerateOf(FractionQuestionRecord& q)
{
    LONG draws = 0;
    do {
        const LONG b = RandomInRange(StudentProfile.FracOfMinB, StudentProfile.FracOfMaxB);
        const LONG a = RandomInRange(StudentProfile.FracOfMinA, b);
        const LONG c = RandomInRange(StudentProfile.FracOfMinC, StudentProfile.FracOfMaxC);
        q.FirstFraction = {0, a, b};
        // Over the denominator 1, normalization turns c into a whole part with numerator 0, so the
        // retry test below looks at the first fraction alone. FractionMultiply folds the whole
        // part back in: 3/4 of 12 is 36/4, which normalizes to 9.
        q.SecondFraction = {0, c, 1};
        FractionNormalize(q.FirstFraction);
        FractionNormalize(q.SecondFraction);
        ++draws;
    } while (q.FirstFraction.numerator == 0 && draws < FractionMaxDraws);
    FractionMultiply(q.FirstFraction, q.SecondFraction, q.FractionAnswer);
}

// Kind 505: the fraction is shown as drawn; the answer is it in lowest terms.
void GenerateEquivalent(FractionQuestionRecord& q)
{
    const LONG b = RandomInRange(StudentProfile.FracEqvMinB, StudentProfile.FracEqvMaxB);
    const LONG a = StudentProfile.FracEqvImproper != 0 ? RandomInRange(StudentProfile.FracEqvMinA, StudentProfile.FracEqvMaxA)
                                                      : RandomInRange(StudentProfile.FracEqvMinA, b);
    q.FirstFraction = {0, a, b};
    // Only the copy is normalized. For 6/4 the question keeps 6/4, while the answer becomes 1 2/4
    // and then 1 1/2.
    q.FractionAnswer = q.FirstFraction;
    FractionNormalize(q.FractionAnswer);
}

// Kind 512: the fractions are compared as drawn, not reduced (2/4 = 1/2). The
// cross products are taken in 64 bits, where they cannot overflow, so the
// symbol is right for every range a profile can hold.
void GenerateCompare(FractionQuestionRecord& q)
{
    LONG a, b, c, d;
    LONG draws = 0;
    do {
        b = RandomInRange(StudentProfile.FracCmpMinB, StudentProfile.FracCmpMaxB);
        // The upper limit b - 1 keeps the fraction below 1. The wrapping subtraction is defined
        // even for the lowest LONG.
        a = RandomInRange(StudentProfile.FracCmpMinA, WrapSubtract(b, 1));
        d = RandomInRange(StudentProfile.FracCmpMinD, StudentProfile.FracCmpMaxD);
        c = RandomInRange(StudentProfile.FracCmpMinC, WrapSubtract(d, 1));
        ++draws;
    } while (a == 0 && c == 0 && draws < FractionMaxDraws);
    q.FirstFraction = {0, a, b};
    q.SecondFraction = {0, c, d};
    // For positive denominators the sign of a x d - c x b orders the fractions: 2/3 and 3/5 give
    // 10 - 9 = 1, hence ">".
    const int64_t k = int64_t{a} * d - int64_t{c} * b;
    // A symbol and its terminator fill the two bytes of CompareSymbol exactly; a longer text would
    // not fit.
    std::strcpy(q.CompareSymbol, k > 0 ? ">" : k < 0 ? "<" : "=");
}

void Generate(SHORT kind, FractionQuestionRecord& q)
{
    // The record still holds the previous question. Resetting it gives a plain 0 to the fields a
    // kind does not fill, such as the second fraction of kind 505 or the answer of kind 512, and
    // to the answer when an operation refuses its operands.
    q.FirstFraction = {0, 0, 1};
    q.SecondFraction = {0, 0, 1};
    q.FractionAnswer = {0, 0, 1};
    // Must come before the table lookup: 510 has a row there too, and GenerateOperation would draw
    // its second fraction without the bound that keeps the difference from going negative. That
    // row is also why the pointer is never null here.
    if (kind == 510) {
        GenerateSubtraction(*FindOperationKind(kind), q);
    } else if (const OperationKind* operation = FindOperationKind(kind)) {
        GenerateOperation(*operation, q);
    } else if (kind == 509) {
        GenerateOf(q);
    } else if (kind == 505) {
        GenerateEquivalent(q);
    } else if (kind == 512) {
        GenerateCompare(q);
    }
}

void ShowTeacherAnswer(SHORT kind, const FractionQuestionRecord& q)
{
    if (kind == 512) {
        ShowTeacherLine(q.CompareSymbol);
        return;
    }
    const Fraction& f = q.FractionAnswer;
    CHAR text[48];
    // A zero part is not written: 1 1/2, 1/2 and 2 are the three forms. An answer of value 0 falls
    // through to the last one and reads 0, whatever its denominator.
    if (f.numerator != 0 && f.whole != 0) {
        std::snprintf(text, sizeof(text), "%d %d/%d", static_cast<int>(f.whole), static_cast<int>(f.numerator),
                      static_cast<int>(f.denominator));
    } else if (f.numerator != 0) {
        std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(f.numerator), static_cast<int>(f.denominator));
    } else {
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(f.whole));
    }
    ShowTeacherLine(text);
}

// The answer the teacher line shows, as the child is asked to give it.
ExpectedAnswerRecord ExpectedFractionAnswer(SHORT kind, const FractionQuestionRecord& q)
{
    if (kind == 512) {
        int correct = 0;
        // Turns the symbol into its position among the choices: "<" is 0, "=" is 1 and ">" is 2.
        // Reordering CompareChoices needs no change here.
        for (size_t i = 0; i < std::size(CompareChoices); i++) {
            if (std::strcmp(CompareChoices[i], q.CompareSymbol) == 0)
                correct = static_cast<int>(i);
        }
        return ChoiceAnswer(CompareChoices, static_cast<int>(std::size(CompareChoices)), correct);
    }
    const Fraction& f = q.FractionAnswer;
    return FractionAnswer(f.whole, f.numerator, f.denominator);
}

PCSZ OperatorFor(SHORT kind, const FractionQuestionRecord& q)
{
    // The sign is itself the answer of this kind, so it stays hidden behind a question mark until
    // ShowAnswer is set.
    if (kind == 512) {
        return ShowAnswer ? q.CompareSymbol : "?";
    }
    for (const OperatorText& entry : OperatorTexts) {
        if (entry.kind == kind) {
            return WinNlsText("Fractions", entry.text);
        }
    }
    return "";
}

// The comparison in words: the sign between the fractions is what is asked,
// so its question mark reads as the question.
void SayComparison(HPS hps, const FractionQuestionRecord& q)
{
    const Fraction& x = q.FirstFraction;
    const Fraction& y = q.SecondFraction;
    CHAR words[160];
    std::snprintf(words, sizeof(words), WinNlsText("Fractions", "Which sign goes between %d over %d and %d over %d?"),
                  static_cast<int>(x.numerator), static_cast<int>(x.denominator), static_cast<int>(y.numerator),
                  static_cast<int>(y.denominator));
    SayQuestion(hps, words);
    // The full sentence gives the answer away, so it is spoken only once the answer is shown.
    if (!ShowAnswer)
        return;
    const char symbol = q.CompareSymbol[0];
    const PCSZ sentence = symbol == '>'   ? WinNlsText("Fractions", "%d over %d is greater than %d over %d")
                          : symbol == '<' ? WinNlsText("Fractions", "%d over %d is less than %d over %d")
                                          : WinNlsText("Fractions", "%d over %d equals %d over %d");
    std::snprintf(words, sizeof(words), sentence, static_cast<int>(x.numerator), static_cast<int>(x.denominator),
                  static_cast<int>(y.numerator), static_cast<int>(y.denominator));
    SayAnswer(hps, words);
}

}  // namespace

LONG DrawFractionQuestion(HPS hps)
{
    FractionQuestionRecord& q = FractionQuestionState;
    const SHORT kind = CurrentKind;
    if (NewQuestion) {
        Generate(kind, q);
        // Cleared once the record is filled; otherwise each repaint would replace the question.
        NewQuestion = 0;
    }

    ShowTeacherAnswer(kind, q);
    // Set on every paint from the kept record, so it matches the teacher line even when nothing
    // new was generated.
    ExpectedAnswer = ExpectedFractionAnswer(kind, q);

    const LONG baseline = FigureCentre().y;
    // The pieces share p, which is not set again below, so the drawing calls must stay in reading
    // order.
    POINTL p = {PaintRect.xRight / 3, baseline};
    DrawFraction(q.FirstFraction, hps, &p);
    // Kind 505 has one fraction to simplify, and goes straight on to the equals sign.
    if (kind != 505) {
        DrawOperator(hps, p, baseline, OperatorFor(kind, q));
        DrawFraction(q.SecondFraction, hps, &p);
    }
    if (kind == 512)
        SayComparison(hps, q);
    // Kind 512 ends with its second fraction: its answer already stands between the two, and
    // FractionAnswer holds no result for it.
    if (kind != 512) {
        DrawOperator(hps, p, baseline, "=");
        if (ShowAnswer) {
            GpiSetColor(hps, CLR_RED);
            DrawFraction(q.FractionAnswer, hps, &p);
        }
    }
    return 0;
}
