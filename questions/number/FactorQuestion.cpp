#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numeric>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/number/RandomOtherThan.h"
#include "questions/number/number.h"
#include "shell/shell.h"

FactorQuestionRecord FactorQuestionState;

namespace {

// The twelve primes below 40, ascending.
constexpr LONG SmallPrimes[12] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// A number below 2^31 has at most 1600 divisors.
struct NumberList {
    LONG values[1600];
    LONG count;
};

// The question is drawn from x = 10; lists start a character further in.
constexpr LONG QuestionX = 10;

bool IsSmallPrime(LONG n)
{
    return std::find(std::begin(SmallPrimes), std::end(SmallPrimes), n) != std::end(SmallPrimes);
}

// Drawn again while prime; after NumberMaxDraws draws the smallest composite
// of the range, and a range holding only primes keeps the last draw.
LONG RandomComposite(LONG lo, LONG hi)
{
    LONG n = RandomInRange(lo, hi);
    for (LONG draws = 1; draws < NumberMaxDraws && IsSmallPrime(n) && hi > lo; ++draws)
        n = RandomInRange(lo, hi);
    for (int64_t v = lo; IsSmallPrime(n) && v <= hi; ++v) {
        if (!IsSmallPrime(static_cast<LONG>(v)))
            n = static_cast<LONG>(v);
    }
    return n;
}

LONG Wrap32(int64_t value)
{
    return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

int64_t Magnitude(LONG v)
{
    return v < 0 ? -int64_t{v} : int64_t{v};
}

// In 64 bits, so that no pair of 32-bit numbers overflows; 1 when either
// number is 0, as the fraction arithmetic has it.
int64_t CommonFactor(LONG a, LONG b)
{
    if (a == 0 || b == 0)
        return 1;
    return std::gcd(Magnitude(a), Magnitude(b));
}

int64_t CommonMultiple(LONG a, LONG b)
{
    if (a == 0 || b == 0)
        return 0;
    return Magnitude(a) / CommonFactor(a, b) * Magnitude(b);
}

// Divisors in pairs up to the square root, so that any number is listed
// quickly; none for a number below 1.
void DivisorList(LONG n, NumberList& list)
{
    list.count = 0;
    LONG high[800];
    LONG highCount = 0;
    for (int64_t i = 1; i * i <= n; ++i) {
        if (n % i != 0)
            continue;
        list.values[list.count++] = static_cast<LONG>(i);
        if (i * i != n)
            high[highCount++] = static_cast<LONG>(n / i);
    }
    while (highCount > 0)
        list.values[list.count++] = high[--highCount];
}

// Only the primes of SmallPrimes are listed; 0 has no list.
void PrimeFactorList(LONG n, NumberList& list)
{
    list.count = 0;
    if (n == 0)
        return;
    for (LONG p : SmallPrimes) {
        while (n % p == 0) {
            list.values[list.count++] = p;
            n /= p;
        }
    }
}

LONG TextWidth(HPS hps, PCSZ text)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, TextLength(text), text, TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

// The text at (x, y), broken at blanks onto lines CharHeight apart where it
// would pass `right`; returns the baseline of its last line.
LONG DrawBrokenLine(HPS hps, LONG x, LONG y, LONG right, PCSZ text)
{
    CHAR line[128];
    PCSZ rest = text;
    for (;;) {
        std::snprintf(line, sizeof(line), "%s", rest);
        LONG length = TextLength(line);
        bool atBlank = false;
        while (x + TextWidth(hps, line) > right) {
            LONG blank = length - 1;
            while (blank > 0 && line[blank] != ' ')
                --blank;
            if (blank <= 0)
                break;
            line[blank] = '\0';
            length = blank;
            atBlank = true;
        }
        // A number alone on the last line reads badly; its word goes with it.
        if (atBlank && std::strchr(rest + length + 1, ' ') == nullptr) {
            LONG blank = length - 1;
            while (blank > 0 && line[blank] != ' ')
                --blank;
            if (blank > 0) {
                line[blank] = '\0';
                length = blank;
            }
        }
        DrawTextAt(hps, x, y, line);
        if (rest[length] == '\0')
            return y;
        rest += length + (atBlank ? 1 : 0);
        y -= CharHeight;
    }
}

// The sign between the numbers of a list, the one the answer box shows.
PCSZ ListSeparator()
{
    return AnswerTexts().ListSeparator;
}

// The list piece by piece (the first number, then the separator and the
// next at the current position). A piece that would pass `right` goes to a
// new line at x, its separator staying at the end of the line before.
void DrawList(HPS hps, LONG x, LONG y, LONG right, const NumberList& list)
{
    CHAR piece[32];
    CHAR sign[16];
    std::snprintf(sign, sizeof(sign), "%s", ListSeparator());
    for (size_t end = std::strlen(sign); end > 0 && sign[end - 1] == ' '; end--)
        sign[end - 1] = '\0';
    for (LONG i = 0; i < list.count; ++i) {
        if (i == 0) {
            std::snprintf(piece, sizeof(piece), "%d", list.values[i]);
            DrawTextAt(hps, x, y, piece);
            continue;
        }
        std::snprintf(piece, sizeof(piece), "%s%d", ListSeparator(), list.values[i]);
        POINTL at = {};
        GpiQueryCurrentPosition(hps, &at);
        if (at.x + TextWidth(hps, piece) <= right) {
            DrawTextAfter(hps, y, piece);
            continue;
        }
        DrawTextAfter(hps, y, sign);
        y -= CharHeight;
        std::snprintf(piece, sizeof(piece), "%d", list.values[i]);
        DrawTextAt(hps, x, y, piece);
    }
}

// The whole list as one text; a list longer than the buffer is cut short.
void ListText(const NumberList& list, CHAR* text, size_t size)
{
    size_t used = 0;
    text[0] = '\0';
    for (LONG i = 0; i < list.count && used < size; ++i) {
        const int written =
            std::snprintf(text + used, size - used, "%s%d", i == 0 ? "" : ListSeparator(), list.values[i]);
        if (written < 0)
            break;
        used += static_cast<size_t>(written);
    }
}

// In the teacher window, piece by piece from (10, 5).
// One line, centred as every teacher answer is, broken between its
// numbers where it is too long.
void DrawTeacherList(const NumberList& list)
{
    CHAR text[256];
    ListText(list, text, sizeof(text));
    ShowTeacherLine(text);
}

// The numbers of a list as the answer takes them; a list longer than the
// answer holds keeps its first numbers.
ExpectedAnswerRecord ListedAnswer(const NumberList& list, bool distinct)
{
    int64_t items[AnswerMaxItems];
    const LONG count = std::min<LONG>(list.count, AnswerMaxItems);
    for (LONG i = 0; i < count; ++i)
        items[i] = list.values[i];
    return ListAnswer(items, count, distinct);
}

void GenerateFactorQuestion()
{
    FactorQuestionRecord& q = FactorQuestionState;
    switch (CurrentKind) {
    case 401:
        q.FactorNumberA = RandomInRange(2, 40);
        break;
    case 402:
        q.FactorNumberA = RandomInRange(2, 30);
        q.FactorNumberB = RandomOtherThan(2, 30, &q.FactorNumberA, 1);
        AnswerValue.numerator = Wrap32(CommonFactor(q.FactorNumberA, q.FactorNumberB));
        break;
    case 403:
        q.FactorNumberA = RandomInRange(2, 20);
        q.FactorNumberB = RandomOtherThan(2, 20, &q.FactorNumberA, 1);
        AnswerValue.numerator = Wrap32(CommonMultiple(q.FactorNumberA, q.FactorNumberB));
        break;
    case 404:
        q.FactorNumberA = RandomComposite(4, 40);
        break;
    }
}

}  // namespace

LONG DrawFactorQuestion(HPS hps)
{
    if (NewQuestion) {
        GenerateFactorQuestion();
        NewQuestion = 0;
    }
    const FactorQuestionRecord& q = FactorQuestionState;
    const LONG cy = FigureCentre().y;
    const LONG listX = QuestionX + CharWidth;
    // Lists keep a character clear of the right edge, where a wrapped line's
    // comma goes.
    const LONG listRight = PaintRect.xRight - CharWidth;

    NumberList list = {};
    CHAR text[512];
    int64_t answer = 0;
    PCSZ answerLine = "";
    switch (CurrentKind) {
    case 401:
        DivisorList(q.FactorNumberA, list);
        std::snprintf(text, sizeof(text), WinNlsText("Factors", "List all the factors of %d"), q.FactorNumberA);
        break;
    case 402:
        answer = CommonFactor(q.FactorNumberA, q.FactorNumberB);
        //: GCF: the greatest common factor; use your schools' name or letters for it.
        answerLine = WinNlsText("Factors", "The GCF is %lld");
        std::snprintf(text, sizeof(text), WinNlsText("Factors", "What is the GCF of %d and %d"), q.FactorNumberA,
                      q.FactorNumberB);
        break;
    case 403:
        answer = CommonMultiple(q.FactorNumberA, q.FactorNumberB);
        //: LCM: the least common multiple; use your schools' name or letters for it.
        answerLine = WinNlsText("Factors", "The LCM is %lld");
        std::snprintf(text, sizeof(text), WinNlsText("Factors", "What is the LCM of %d and %d"), q.FactorNumberA,
                      q.FactorNumberB);
        break;
    case 404:
        PrimeFactorList(q.FactorNumberA, list);
        std::snprintf(text, sizeof(text), WinNlsText("Factors", "List the prime factors of %d"), q.FactorNumberA);
        break;
    default:
        return 0;
    }

    GpiSetColor(hps, CLR_BLACK);
    LONG y = DrawBrokenLine(hps, QuestionX, cy, PaintRect.xRight - QuestionX, text);

    const bool listed = CurrentKind == 401 || CurrentKind == 404;
    // The prime factors repeat a prime as often as it divides (2, 2, 3).
    ExpectedAnswer = listed ? ListedAnswer(list, CurrentKind == 401) : WholeAnswer(answer, NoUnit);
    if (CurrentKind == 401) {
        ListText(list, text, sizeof(text));
        ShowWrappedText(TeacherPS, text);
    } else if (CurrentKind == 404) {
        DrawTeacherList(list);
    } else {
        std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(answer));
        ShowTeacherLine(text);
    }

    if (ShowAnswer) {
        GpiSetColor(hps, CLR_RED);
        y -= CharHeight;
        if (listed) {
            DrawList(hps, listX, y, listRight, list);
        } else {
            std::snprintf(text, sizeof(text), answerLine, static_cast<long long>(answer));
            DrawBrokenLine(hps, QuestionX, y, PaintRect.xRight - QuestionX, text);
        }
    }
    return 0;
}
