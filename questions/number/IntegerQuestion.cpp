#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "profile/StudentProfile.h"
#include "questions/DrawerKit.h"
#include "questions/number/IntegerPower.h"
#include "questions/number/number.h"

IntegerQuestionRecord IntegerQuestionState;

// Powers and roots stay within the notebook's limits, where every power is
// shown exactly; a root index below 2 is taken as 2, since "√" with no index
// is a square root.
static constexpr LONG MaxPowerBase = 1000;
static constexpr LONG MaxPowerExponent = 10;
static constexpr LONG MinRootIndex = 2;

static LONG ClampedRandom(LONG lo, LONG hi, LONG limitLo, LONG limitHi)
{
    return RandomInRange(Clamp(lo, limitLo, limitHi), Clamp(hi, limitLo, limitHi));
}

static LONG Wrap32(int64_t value)
{
    return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

static void SetAnswer(int64_t answer)
{
    AnswerValue.whole = Wrap32(answer);
    std::snprintf(IntegerQuestionState.AnswerText, sizeof(IntegerQuestionState.AnswerText), "%lld",
                  static_cast<long long>(answer));
    std::snprintf(IntegerQuestionState.TeacherText, sizeof(IntegerQuestionState.TeacherText), "%s",
                  IntegerQuestionState.AnswerText);
    ExpectedAnswer = WholeAnswer(IntegerQuestionState.AnswerText, NoUnit);
}

static void GeneratePower()
{
    const StudentProfileRecord& p = StudentProfile;
    LONG& a = IntegerQuestionState.IntegerOperandA;
    LONG& b = IntegerQuestionState.IntegerOperandB;
    a = ClampedRandom(p.PowersMinA, p.PowersMaxA, 0, MaxPowerBase);
    b = ClampedRandom(p.PowersMinX, p.PowersMaxX, 0, MaxPowerExponent);
    AnswerValue.whole = IntegerPower(a, b);
    PowerText(a, b, IntegerQuestionState.AnswerText, sizeof(IntegerQuestionState.AnswerText));
    std::snprintf(IntegerQuestionState.TeacherText, sizeof(IntegerQuestionState.TeacherText), "%s",
                  IntegerQuestionState.AnswerText);
    // The shown digits, since a power can pass 64 bits.
    ExpectedAnswer = WholeAnswer(IntegerQuestionState.AnswerText, NoUnit);
}

static void GenerateRoot()
{
    const StudentProfileRecord& p = StudentProfile;
    const LONG root = ClampedRandom(p.RootsMinA, p.RootsMaxA, 0, MaxPowerBase);
    LONG& b = IntegerQuestionState.IntegerOperandB;
    b = ClampedRandom(p.RootsMinX, p.RootsMaxX, MinRootIndex, MaxPowerExponent);
    AnswerValue.whole = root;
    IntegerQuestionState.IntegerOperandA = IntegerPower(root, b);
    PowerText(root, b, IntegerQuestionState.RadicandText, sizeof(IntegerQuestionState.RadicandText));
    SetAnswer(root);
}

// The second operand is bounded by the first as well, so that sums start
// from the larger number and differences and quotients are not negative.
static void GenerateColumn(LONG minA, LONG maxA, LONG minB, LONG maxB, char operation)
{
    LONG& a = IntegerQuestionState.IntegerOperandA;
    LONG& b = IntegerQuestionState.IntegerOperandB;
    a = RandomInRange(minA, maxA);
    if (operation == 'x')
        b = RandomInRange(minB, maxB);
    else
        b = RandomInRange(minB, std::min(a, maxB));
    if (operation == '+')
        SetAnswer(static_cast<int64_t>(a) + b);
    else if (operation == '-')
        SetAnswer(static_cast<int64_t>(a) - b);
    else
        SetAnswer(static_cast<int64_t>(a) * b);
}

static void GenerateDivision()
{
    const StudentProfileRecord& p = StudentProfile;
    LONG& a = IntegerQuestionState.IntegerOperandA;
    LONG& b = IntegerQuestionState.IntegerOperandB;
    a = RandomInRange(p.IntDivMinA, p.IntDivMaxA);
    if (a == 0)
        a = 1;
    b = RandomInRange(p.IntDivMinB, std::min(a, p.IntDivMaxB));
    if (b == 0)
        b = 1;
    if (b > a) {
        const LONG t = a;
        a = b;
        b = t;
    }
    // In 64 bits, INT_MIN / -1 is an ordinary quotient.
    const int64_t quotient = static_cast<int64_t>(a) / b;
    const int64_t remainder = static_cast<int64_t>(a) % b;
    SetAnswer(quotient);
    AnswerValue.numerator = static_cast<LONG>(remainder);
    AnswerValue.denominator = b;
    //: The quotient and the remainder (R) of a division; the answer box reads "R".
    std::snprintf(IntegerQuestionState.TeacherText, sizeof(IntegerQuestionState.TeacherText),
                  WinNlsText("Integers", "%lld R%lld"), static_cast<long long>(quotient),
                  static_cast<long long>(remainder));
    ExpectedAnswer = RemainderAnswer(quotient, remainder, b);
}

static void GenerateIntegerQuestion()
{
    const StudentProfileRecord& p = StudentProfile;
    switch (CurrentKind) {
    case 701: GeneratePower(); break;
    case 702: GenerateRoot(); break;
    case 703: GenerateColumn(p.IntAddMinA, p.IntAddMaxA, p.IntAddMinB, p.IntAddMaxB, '+'); break;
    case 704: GenerateDivision(); break;
    case 705: GenerateColumn(p.IntMulMinA, p.IntMulMaxA, p.IntMulMinB, p.IntMulMaxB, 'x'); break;
    case 706: GenerateColumn(p.IntSubMinA, p.IntSubMaxA, p.IntSubMinB, p.IntSubMaxB, '-'); break;
    }
}

static void DrawPower(HPS hps, LONG cx, LONG cy, LONG cw, LONG ch)
{
    CHAR text[16];
    std::snprintf(text, sizeof(text), "%d", IntegerQuestionState.IntegerOperandA);
    DrawTextAt(hps, cx - 4 * cw, cy, text);
    std::snprintf(text, sizeof(text), "%d", IntegerQuestionState.IntegerOperandB);
    DrawTextAfter(hps, cy + ch / 2, text);
    DrawTextAfter(hps, cy, "=");
    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        DrawTextAfter(hps, cy, IntegerQuestionState.AnswerText);
    }
}

static void DrawRoot(HPS hps, LONG cx, LONG cy, LONG cw, LONG ch)
{
    CHAR text[64];
    const LONG index = IntegerQuestionState.IntegerOperandB;
    std::snprintf(text, sizeof(text), "√%s=", IntegerQuestionState.RadicandText);
    if (index > 2) {
        CHAR indexText[16];
        std::snprintf(indexText, sizeof(indexText), "%d", index);
        DrawTextAt(hps, cx - 4 * cw, cy + ch / 2, indexText);
        DrawTextAfter(hps, cy, text);
    } else {
        DrawTextAt(hps, cx - 4 * cw, cy, text);
    }
    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        DrawTextAfter(hps, cy, IntegerQuestionState.AnswerText);
    }
}

// The partial products of A times a two- or three-digit B, one per non-zero
// digit of B, under the rule at ruleY; then the product under a second rule.
// A single partial product is the product itself.
static void DrawPartialProducts(HPS hps, LONG cx, LONG ruleY, LONG ch)
{
    const int64_t a = IntegerQuestionState.IntegerOperandA;
    LONG digits = IntegerQuestionState.IntegerOperandB;
    int64_t place = 1;
    LONG y = ruleY;
    LONG left = cx;
    int drawn = 0;
    CHAR words[256] = "";
    while (digits > 0) {
        const LONG digit = digits % 10;
        if (digit != 0) {
            y -= ch;
            left = DrawNumberEnding(hps, cx, y, digit * place * a);
            if (drawn)
                AppendWords(words, sizeof(words), "; ");
            AppendWords(words, sizeof(words), WinNlsText("Integers", "%lld times %lld is %lld"),
                        static_cast<long long>(a), static_cast<long long>(digit * place),
                        static_cast<long long>(digit * place * a));
            drawn++;
        }
        digits /= 10;
        place *= 10;
    }
    if (drawn < 2)
        return;
    const LONG secondRuleY = y - ch / 4;
    StrokeRule(hps, left, cx, secondRuleY);
    DrawTextEnding(hps, cx, secondRuleY - ch, IntegerQuestionState.AnswerText);
    AppendWords(words, sizeof(words), "; ");
    AppendWords(words, sizeof(words), WinNlsText("Integers", "total %s"), IntegerQuestionState.AnswerText);
    SayAnswer(hps, words);
}

static void DrawColumn(HPS hps, LONG cx, LONG cy, LONG ch)
{
    const LONG a = IntegerQuestionState.IntegerOperandA;
    const LONG b = IntegerQuestionState.IntegerOperandB;
    const char operation = CurrentKind == 703 ? '+' : CurrentKind == 705 ? 'x' : '-';

    CHAR first[16];
    CHAR second[32];
    const LONG y1 = CurrentKind == 705 ? cy + ch : cy;
    const int lengthA = std::snprintf(first, sizeof(first), "%d", a);
    const int lengthB = std::snprintf(second, sizeof(second), "%d", b);
    const int width = lengthA > lengthB ? lengthA : lengthB;
    DrawTextEnding(hps, cx, y1, first);

    const LONG y2 = y1 - ch;
    std::snprintf(second, sizeof(second), "%c %*d", operation, width, b);
    const LONG left = DrawTextEnding(hps, cx, y2, second);
    const LONG ruleY = y2 - ch / 4;
    StrokeRule(hps, left, cx, ruleY);

    if (!ShowAnswer)
        return;
    GpiSetColor(hps, CLR_RED);
    // The working is for non-negative numbers; a minus sign is no digit.
    if (CurrentKind == 705 && b >= 10 && b <= 999 && a >= 0)
        DrawPartialProducts(hps, cx, ruleY, ch);
    else
        DrawTextEnding(hps, cx, ruleY - ch, IntegerQuestionState.AnswerText);
}

// The long-division working under the dividend, one quotient digit at a
// time: the product of digit and divisor under the current partial
// dividend, a rule, and what remains with the next digit brought down.
static void DrawDivisionWorking(HPS hps, LONG cx, LONG cy, LONG cw, LONG ch)
{
    const int64_t b = IntegerQuestionState.IntegerOperandB;
    CHAR dividend[16];
    std::snprintf(dividend, sizeof(dividend), "%d", IntegerQuestionState.IntegerOperandA);
    const PCSZ quotient = IntegerQuestionState.AnswerText;
    const LONG la = TextLength(dividend);
    const LONG lq = TextLength(quotient);

    // Each rule stands in the middle of the room between the product above
    // it and the top of the tallest letter of the line below.
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG ruleDrop = (ch - metrics.lMaxAscender) / 2;

    int64_t partial = 0;
    for (LONG i = 0; i < la - lq + 1; i++)
        partial = partial * 10 + (dividend[i] - '0');

    // The same working as steps in words: "8 goes into 9 once, 1 times 8 is
    // 8, 9 minus 8 is 1, bring down 7: 17".
    CHAR words[512] = "";
    // Each step is a whole clause; the steps are parted by commas.
    const auto say = [&](int64_t into, LONG digit) {
        static constexpr PCSZ Goes[] = {NLS_TEXT("Integers", "%lld goes into %lld 0 times"),
                                        NLS_TEXT("Integers", "%lld goes into %lld once"),
                                        NLS_TEXT("Integers", "%lld goes into %lld twice")};
        if (words[0])
            AppendWords(words, sizeof(words), ", ");
        if (digit < 3)
            AppendWords(words, sizeof(words), WinNlsText("Integers", Goes[digit]), static_cast<long long>(b),
                        static_cast<long long>(into));
        else
            AppendWords(words, sizeof(words), WinNlsPlural("Integers", "%lld goes into %lld %n times", nullptr, digit),
                        static_cast<long long>(b), static_cast<long long>(into));
    };
    LONG y = cy;
    for (LONG i = 0; i < lq; i++) {
        const LONG k = lq - 1 - i;
        const LONG digit = quotient[i] - '0';
        const LONG next = la - lq + 1 + i;
        const bool hasNext = next < la;
        if (digit != 0) {
            y -= ch;
            const LONG left = DrawNumberEnding(hps, cx - k * cw, y, digit * b);
            StrokeRule(hps, left, cx - k * cw, y - ruleDrop);
            say(partial, digit);
            AppendWords(words, sizeof(words), ", ");
            AppendWords(words, sizeof(words), WinNlsText("Integers", "%d times %lld is %lld, %lld minus %lld is %lld"),
                        digit, static_cast<long long>(b), static_cast<long long>(digit * b),
                        static_cast<long long>(partial), static_cast<long long>(digit * b),
                        static_cast<long long>(partial - digit * b));
            partial -= digit * b;
            CHAR text[32];
            y -= ch;
            if (hasNext) {
                std::snprintf(text, sizeof(text), "%lld%c", static_cast<long long>(partial), dividend[next]);
                DrawTextEnding(hps, cx - (k - 1) * cw, y, text);
                partial = partial * 10 + (dividend[next] - '0');
            } else {
                std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(partial));
                DrawTextEnding(hps, cx, y, text);
            }
        } else if (hasNext) {
            const CHAR text[2] = {dividend[next], '\0'};
            DrawTextAfter(hps, y, text);
            say(partial, 0);
            partial = partial * 10 + (dividend[next] - '0');
        }
        if (hasNext) {
            AppendWords(words, sizeof(words), ", ");
            AppendWords(words, sizeof(words), WinNlsText("Integers", "bring down %c: %lld"), dividend[next],
                        static_cast<long long>(partial));
        }
    }
    SayExplanation(hps, words);
}

// Room between the bracket's roof (half its width of 4 included) and the
// dividend's letters.
static constexpr LONG BracketClearance = 4;

static void DrawDivision(HPS hps, LONG cx, LONG cy, LONG cw, LONG ch)
{
    const LONG a = IntegerQuestionState.IntegerOperandA;
    const LONG b = IntegerQuestionState.IntegerOperandB;
    CHAR text[16];
    std::snprintf(text, sizeof(text), "%d", a);
    const LONG x0 = DrawTextEnding(hps, cx, cy, text);

    // The bracket's roof stands clear of the dividend's tallest letter.
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG roof = cy + metrics.lMaxAscender + BracketClearance;
    const POINTL bracket[3] = {
        {x0 - cw / 3, cy},
        {x0 - cw / 3, roof},
        {cx, roof},
    };
    StrokeRule(hps, bracket, 3);
    std::snprintf(text, sizeof(text), "%d ", b);
    DrawTextEnding(hps, x0, cy, text);

    if (!ShowAnswer)
        return;
    GpiSetColor(hps, CLR_RED);
    DrawTextEnding(hps, cx, cy + ch, IntegerQuestionState.AnswerText);
    // The working is for non-negative numbers; a minus sign is no digit.
    if (a > 0 && b > 0) {
        GpiSetColor(hps, CLR_BLUE);
        DrawDivisionWorking(hps, cx, cy, cw, ch);
    }
    if (AnswerValue.numerator != 0) {
        GpiSetColor(hps, CLR_RED);
        std::snprintf(text, sizeof(text), WinNlsText("Integers", "R%d"), AnswerValue.numerator);
        DrawTextAt(hps, cx, cy + ch, text);
    }
}

LONG DrawIntegerQuestion(HPS hps)
{
    // Digit columns are one digit's advance wide, and lines a little closer
    // than the font's; the next font selection sets both afresh.
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, 2, "00", TXTBOX_COUNT, box);
    CharWidth = box[TXTBOX_CONCAT].x / 2;
    CharHeight = static_cast<LONG>(static_cast<int64_t>(CharHeight) * 9 / 10);

    if (NewQuestion) {
        GenerateIntegerQuestion();
        NewQuestion = 0;
    }

    ShowTeacherLine(IntegerQuestionState.TeacherText);
    GpiSetColor(hps, CLR_BLACK);
    const POINTL centre = FigureCentre();
    switch (CurrentKind) {
    case 701: DrawPower(hps, centre.x, centre.y, CharWidth, CharHeight); break;
    case 702: DrawRoot(hps, centre.x, centre.y, CharWidth, CharHeight); break;
    case 703:
    case 705:
    case 706: DrawColumn(hps, centre.x, centre.y, CharHeight); break;
    case 704: DrawDivision(hps, centre.x, centre.y, CharWidth, CharHeight); break;
    }
    return 0;
}
