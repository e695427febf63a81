/*
 * Recomputes what a question's answer must be and returns the first mismatch as a sentence, or an
 * empty string when it finds none. ExactAnswerFault picks the integer or the fraction check by
 * kind. Both read the painted texts from the journal by window and colour and compare them with
 * the result the program holds in its globals AnswerValue or FractionQuestionState. Journal and
 * globals must therefore belong to the same question: run the check after the paint and before the
 * next question is drawn.
 */
#pragma once
// An independent check of the answers of the integer and fraction kinds.
// It works from what was drawn (the operands and answers in the journal, the
// teacher line) and, for the fractions, from the kept question, and redoes
// the arithmetic exactly in wide integers and decimal digit strings, so that
// it shares no code with the drawers or the fraction arithmetic.

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "questions/number/number.h"

namespace exact {

using Wide = __int128;

inline std::string ToText(Wide value)
{
    // The loop below produces no digit for 0, so it would return an empty text.
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        const int digit = static_cast<int>(value % 10);
        // The digits come from the value with its sign kept, since -123 % 10 is -3. Negating the
        // value first would overflow for the smallest Wide.
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        value /= 10;
    }
    return negative ? "-" + digits : digits;
}

// A whole decimal number, sign included; false for anything else.
inline bool ParseWhole(const std::string& text, Wide& value)
{
    // A lone "-" is not skipped as a sign, so the loop meets it as a non-digit and fails; an empty
    // text fails at the size test.
    size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    Wide v = 0;
    for (; i < text.size(); i++) {
        // The bound is tested before the multiplication: v is at most 2^100 here, so v * 10 + 9
        // stays far inside 128 bits. On failure `value` keeps what it held.
        if (text[i] < '0' || text[i] > '9' || v > Wide(1) << 100)
            return false;
        v = v * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -v : v;
    return true;
}

// base ^ exponent in decimal digits, for base >= 0 and exponent >= 0.
inline std::string DecimalPower(int64_t base, int64_t exponent)
{
    // Exponent 0 leaves this 1 as the result, for base 0 too.
    std::vector<int> digits = {1};  // least significant first
    for (int64_t e = 0; e < exponent; e++) {
        int64_t carry = 0;
        for (int& d : digits) {
            // Schoolbook multiplication by the whole base: for 12^2 the digits go from {1} to
            // {2,1} to {4,4,1}, read backwards as "144". A digit times the base plus the carry
            // must fit 64 bits, so the base must stay below about 9 * 10^17.
            const int64_t v = d * base + carry;
            d = static_cast<int>(v % 10);
            carry = v / 10;
        }
        for (; carry != 0; carry /= 10)
            digits.push_back(static_cast<int>(carry % 10));
        while (digits.size() > 1 && digits.back() == 0)
            digits.pop_back();
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += static_cast<char>('0' + *it);
    return text;
}

// A fraction neither reduced nor normalised: q may be negative, and 1/2 and 2/4 are different
// pairs. Compare values with Equal or Compare, not field by field.
struct Rational {
    Wide p;
    Wide q;  // never 0
};

// Euclid's algorithm on the absolute values, so the result is not negative; with one argument 0 it
// is the other's absolute value.
inline Wide Gcd(Wide a, Wide b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

inline Wide Abs(Wide v) { return v < 0 ? -v : v; }

// Whole part and numerator are added with their own signs: whole -1 with -1/2 gives -3/2. The
// widening comes before the multiplication, so the product is formed in 128 bits.
inline Rational ValueOf(const Fraction& f)
{
    return {Wide(f.whole) * f.denominator + f.numerator, f.denominator};
}

// Cross multiplication needs no reduction and holds for negative denominators: 1/2 and -2/-4 give
// -4 on both sides. A denominator of 0 would make unequal values pass, so callers rule it out
// first.
inline bool Equal(const Rational& x, const Rational& y) { return x.p * y.q == y.p * x.q; }

// -1, 0 or 1 as x is below, equal to or above y.
inline int Compare(const Rational& x, const Rational& y)
{
    // Multiplying out by denominators of opposite sign turns the order round, which the factor -1
    // undoes: for 1/-2 and 1/3 the difference 3 + 2 = 5 becomes -5, so x is below y.
    const Wide d = (x.p * y.q - y.p * x.q) * ((x.q < 0) != (y.q < 0) ? -1 : 1);
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

// Keeps the order of drawing, on which the callers rely when they take operands and results by
// position. A null colour accepts every colour.
inline std::vector<std::string> Texts(const pmtest::Journal& journal, const char* ps, const char* color = nullptr)
{
    std::vector<std::string> texts;
    for (const pmtest::JournalEntry& e : journal.entries) {
        if (e.op == "text" && e.ps == ps && (!color || e.color == color))
            texts.push_back(e.text);
    }
    return texts;
}

// The teacher line of a fraction answer: "w n/d", "n/d" or "w".
inline bool ParseMixed(const std::string& text, Rational& value)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos) {
        value.q = 1;
        return ParseWhole(text, value.p);
    }
    const size_t blank = text.find(' ');
    Wide whole = 0, n = 0, d = 0;
    // For "2 3/4" the whole part is the text before the blank and the numerator starts after it,
    // giving (2 * 4 + 3)/4 = 11/4. Without a blank the whole part stays 0.
    const size_t nStart = blank == std::string::npos ? 0 : blank + 1;
    if ((blank != std::string::npos && !ParseWhole(text.substr(0, blank), whole)) ||
        !ParseWhole(text.substr(nStart, slash - nStart), n) || !ParseWhole(text.substr(slash + 1), d) || d == 0)
        return false;
    value = {whole * d + n, d};
    return true;
}

// The teacher window's lines as one text: a number too long for a line goes
// on in the next without a space; the other lines were broken at a space.
inline std::string JoinedTeacherText(const pmtest::Journal& journal)
{
    std::string joined;
    for (const pmtest::JournalEntry& line : journal.entries) {
        if (line.ps != "teacher" || line.op != "text")
            continue;
        // Digit against digit means a split number: "12345" and "678" become "12345678". The casts
        // are needed because isdigit is undefined for negative char values, which bytes of UTF-8
        // text can be.
        const bool number = !joined.empty() && !line.text.empty() && std::isdigit(static_cast<unsigned char>(joined.back()))
                            && std::isdigit(static_cast<unsigned char>(line.text.front()));
        joined += (joined.empty() || number ? "" : " ") + line.text;
    }
    return joined;
}

// Gives no element or one, so a caller's test for exactly one line really tests that the teacher
// window shows some text.
inline std::vector<std::string> JoinedTeacherLines(const pmtest::Journal& journal)
{
    const std::string joined = JoinedTeacherText(journal);
    return joined.empty() ? std::vector<std::string>{} : std::vector<std::string>{joined};
}

// Black texts in the main window are the question, red ones the answer. Each branch sets
// `expected` to the full teacher line, which the end of the function compares for all these kinds.
inline std::string IntegerFault(SHORT kind, const pmtest::Journal& journal, bool answerShown)
{
    const std::vector<std::string> black = Texts(journal, "main", "CLR_BLACK");
    const std::vector<std::string> red = Texts(journal, "main", "CLR_RED");
    const std::vector<std::string> teacher = JoinedTeacherLines(journal);
    if (teacher.size() != 1)
        return std::to_string(teacher.size()) + " teacher lines";
    if (!answerShown && !red.empty())
        return "an answer in red before Answer: " + red[0];
    if (answerShown && red.empty())
        return "no answer in red";

    Wide a = 0, b = 0;
    std::string expected;
    if (kind == 703 || kind == 705 || kind == 706) {
        if (black.size() != 2 || black[1].size() < 3 || !ParseWhole(black[0], a))
            return "not two operands";
        // The first two bytes hold the operator and are skipped unread, then further blanks: "+ 8"
        // leaves "8". If nothing but blanks follows, ParseWhole gets an empty text and fails.
        size_t start = 2;
        while (start < black[1].size() && black[1][start] == ' ')
            start++;
        if (!ParseWhole(black[1].substr(start), b))
            return "second operand " + black[1];
        const Wide answer = kind == 703 ? a + b : kind == 706 ? a - b : a * b;
        expected = ToText(answer);
        // The stored answer is compared with the low 32 bits of the exact one, so 2147483647 + 1
        // must be stored as -2147483648, while the texts must still show 2147483648.
        if (AnswerValue.whole != static_cast<int32_t>(static_cast<uint32_t>(answer)))
            return "AnswerValue " + std::to_string(AnswerValue.whole) + " for " + expected;
        // The last red text is the product and those before it are partial products, written with
        // their full place value: 12 times 34 passes with 48 and 360 before 408, but not with 48
        // and 36.
        if (kind == 705 && answerShown && red.size() > 1) {
            Wide sum = 0, partial = 0;
            for (size_t i = 0; i + 1 < red.size(); i++) {
                if (!ParseWhole(red[i], partial))
                    return "partial product " + red[i];
                sum += partial;
            }
            if (sum != answer)
                return "partial products add up to " + ToText(sum) + ", not " + expected;
        }
        if (answerShown && red.back() != expected)
            return ToText(a) + " " + black[1] + " shows " + red.back() + ", not " + expected;
    } else if (kind == 704) {
        if (black.size() != 2 || black[1].empty() || black[1].back() != ' ' || !ParseWhole(black[0], a) ||
            !ParseWhole(black[1].substr(0, black[1].size() - 1), b))
            return "not a dividend and a divisor";
        if (b == 0)
            return "divisor 0";
        // Division truncates toward 0 and the remainder takes the dividend's sign: -7 / 2 gives -3
        // R-1.
        const Wide quotient = a / b;
        const Wide remainder = a % b;
        expected = ToText(quotient) + " R" + ToText(remainder);
        if (AnswerValue.whole != static_cast<int32_t>(static_cast<uint32_t>(quotient)) ||
            AnswerValue.numerator != remainder || AnswerValue.denominator != b)
            return "AnswerValue for " + ToText(a) + " / " + ToText(b);
        if (answerShown) {
            if (red[0] != ToText(quotient))
                return ToText(a) + " / " + ToText(b) + " shows " + red[0];
            // A remainder of 0 is left out in the main window but kept in the teacher line: 8 / 2
            // shows "4" in red and "4 R0" to the teacher.
            const std::string remainderText = remainder == 0 ? "" : "R" + ToText(remainder);
            if ((red.size() > 1 ? red[1] : "") != remainderText)
                return ToText(a) + " / " + ToText(b) + " shows no remainder " + remainderText;
        }
    } else if (kind == 701) {
        if (black.size() != 3 || black[2] != "=" || !ParseWhole(black[0], a) || !ParseWhole(black[1], b))
            return "not a base and an exponent";
        if (a < 0 || b < 0 || b > 64)
            return "base " + black[0] + ", exponent " + black[1];
        expected = DecimalPower(static_cast<int64_t>(a), static_cast<int64_t>(b));
        if (answerShown && red[0] != expected)
            return black[0] + "^" + black[1] + " shows " + red[0] + ", not " + expected;
    } else if (kind == 702) {
        const std::string sign = "\xE2\x88\x9A";  // the root sign, in UTF-8
        const std::string& radicand = black.empty() ? "" : black.back();
        if (black.empty() || black.size() > 2 || radicand.compare(0, sign.size(), sign) != 0 ||
            radicand.back() != '=')
            return "not a root";
        // A square root is drawn without an index, so a drawn index must be above 2.
        Wide index = 2;
        if (black.size() == 2 && (!ParseWhole(black[0], index) || index <= 2))
            return "root index " + black[0];
        const std::string digits = radicand.substr(sign.size(), radicand.size() - sign.size() - 1);
        Wide root = 0;
        // The root is taken from the teacher line and proved by raising it to the index: 5 with
        // index 3 must give the digits "125". Comparing digit strings lets the radicand exceed 128
        // bits.
        if (!ParseWhole(teacher[0], root) || root < 0 || index > 64)
            return "root " + teacher[0];
        if (DecimalPower(static_cast<int64_t>(root), static_cast<int64_t>(index)) != digits)
            return teacher[0] + " is no root of index " + ToText(index) + " of " + digits;
        if (AnswerValue.whole != root)
            return "AnswerValue " + std::to_string(AnswerValue.whole) + " for root " + teacher[0];
        expected = teacher[0];
        if (answerShown && red[0] != expected)
            return "root shows " + red[0] + ", teacher " + expected;
    } else {
        return "";
    }
    if (teacher[0] != expected)
        return "teacher line " + teacher[0] + ", not " + expected;
    return "";
}

inline std::string FractionFault(SHORT kind, const pmtest::Journal& journal, bool answerShown)
{
    const FractionQuestionRecord& q = FractionQuestionState;
    const std::vector<std::string> teacher = Texts(journal, "teacher");
    const std::vector<std::string> red = Texts(journal, "main", "CLR_RED");
    if (teacher.size() != 1)
        return std::to_string(teacher.size()) + " teacher lines";
    if (!answerShown && !red.empty())
        return "an answer in red before Answer: " + red[0];
    // This must come before any Compare or Equal, whose cross products mean nothing with a
    // denominator of 0.
    if (q.FirstFraction.denominator == 0 || q.SecondFraction.denominator == 0)
        return "a question fraction with denominator 0";
    const Rational x = ValueOf(q.FirstFraction);
    const Rational y = ValueOf(q.SecondFraction);

    // A comparison has a sign as its answer, not a fraction, so it returns before the checks of
    // FractionAnswer.
    if (kind == 512) {
        const int order = Compare(x, y);
        const std::string expected = order > 0 ? ">" : order < 0 ? "<" : "=";
        if (teacher[0] != expected)
            return "comparison shows " + teacher[0] + ", not " + expected;
        return "";
    }

    Rational expected{0, 1};
    switch (kind) {
    case 501: expected = {x.p * y.q + y.p * x.q, x.q * y.q}; break;
    case 510: expected = {x.p * y.q - y.p * x.q, x.q * y.q}; break;
    case 507: expected = {x.p * y.p, x.q * y.q}; break;
    case 509: expected = {x.p * y.p, x.q * y.q}; break;
    case 505: expected = x; break;
    case 503:
        // A quotient by 0 has no value to compare; the answer must then carry denominator 0, which
        // for every other result is a fault.
        if (y.p == 0)
            return q.FractionAnswer.denominator == 0 ? "" : "a quotient by 0 with a denominator";
        expected = {x.p * y.q, x.q * y.p};
        break;
    default: return "";
    }
    const Fraction& f = q.FractionAnswer;
    if (f.denominator == 0)
        return "answer with denominator 0";
    if (!Equal(ValueOf(f), expected))
        return "answer " + std::to_string(f.whole) + " " + std::to_string(f.numerator) + "/" +
               std::to_string(f.denominator) + ", not " + ToText(expected.p) + "/" + ToText(expected.q);
    // The fraction part must be reduced and proper: 4/6 fails with a common divisor of 2, and 7/4
    // fails because it should be 1 3/4. A numerator of 0 passes with any denominator but 0.
    if (f.numerator != 0 && (Gcd(f.numerator, f.denominator) != 1 || Abs(f.numerator) >= Abs(f.denominator)))
        return "answer not in lowest terms: " + std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
    Rational shown{};
    if (!ParseMixed(teacher[0], shown) || !Equal(shown, expected))
        return "teacher line " + teacher[0] + ", not " + ToText(expected.p) + "/" + ToText(expected.q);
    if (answerShown && red.empty())
        return "no answer in red";
    return "";
}

}  // namespace exact

// What is wrong with the question on show, for the integer kinds (701 to
// 706) and the fraction kinds; empty when it is right or the kind is none of
// them. `fractionsFit` says that every fraction range lay within the
// notebook's limits, where the 32-bit fraction arithmetic is exact.
inline std::string ExactAnswerFault(SHORT kind, const pmtest::Journal& journal, bool answerShown, bool fractionsFit)
{
    if (kind >= 701 && kind <= 706)
        return exact::IntegerFault(kind, journal, answerShown);
    // Kinds in this range that the switch does not name still go through the checks at the head of
    // FractionFault.
    if (kind >= 501 && kind <= 512 && fractionsFit)
        return exact::FractionFault(kind, journal, answerShown);
    return "";
}
