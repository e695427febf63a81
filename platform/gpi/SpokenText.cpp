/*
 * Turns the texts, rules and brackets noted while drawing into sentences for a screen reader.
 * ReadParts first joins texts that belong together into division and fraction tokens, makes plain
 * tokens of the rest and sorts them by colour into question, answer and explanation. ReadTokens
 * splits each group into lines and ReadLine reads a line from left to right, recognising roots,
 * mixed numbers and powers by position, while SymbolsAsWords puts signs and units into words.
 * Words the program supplied for a part take the place of what was drawn. Coordinates have y
 * growing upward.
 */
#include "platform/gpi/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/pmgpi.h"
#include "platform/pmnls.h"

namespace {

// The words a screen reader says for a sign or a figure, in the language in
// use. Looked up each time: the language may change while the program runs.
QString Spoken(const char* english)
{
    return QString::fromUtf8(WinNlsText("Speech", english));
}

enum class TokenKind { Plain, Fraction, Division };

// A piece of a line to be read. y is the baseline, which tells raised text from level text; centre
// is the vertical middle, which decides the line a token belongs to. Positions are 64 bits wide so
// that differences of extreme coordinates cannot overflow.
struct Token {
    TokenKind kind = TokenKind::Plain;
    QString text;  // plain: the text drawn, trimmed; others: already in words
    int64_t x = 0, xEnd = 0, y = 0, centre = 0, height = 1;
    LONG color = 0;
};

// At least 1, so the tolerances derived from it never come out negative.
int64_t Height(const DrawnText& t)
{
    return std::max<int64_t>(1, t.ascender + t.descender);
}

// Ranges that merely touch do not overlap: 0 to 10 and 10 to 20 give false.
bool Overlaps(int64_t a1, int64_t a2, int64_t b1, int64_t b2)
{
    return std::min(a2, b2) > std::max(a1, b1);
}

bool Within(int64_t v, int64_t lo, int64_t hi)
{
    return v >= lo && v <= hi;
}

bool IsInteger(const QString& text)
{
    // Kept to the end of the process: a screen reader may still ask for the
    // words while static objects are destroyed.
    static const auto* integer = new QRegularExpression("^-?[0-9]+$");
    return integer->match(text).hasMatch();
}

// A stacked fraction: a rule with a blank-free text standing a quarter line
// above it and another three quarters of a line below, both within its
// length. A rule under a column of numbers has more lines above it, or an
// operator in the line above.
bool FindFraction(const std::vector<DrawnText>& texts, const DrawnRule& rule, size_t& top, size_t& bottom)
{
    // Two pixels of slack at each end allow for rounding of the device positions. A text with a
    // blank inside it is a phrase, not a numerator or denominator.
    const auto inside = [&](const DrawnText& t) {
        return t.x >= rule.x1 - 2 && t.xEnd <= rule.x2 + 2 && !t.text.trimmed().isEmpty()
               && !t.text.trimmed().contains(' ');
    };
    // Within a text's height of the bar on either side: the calculator's
    // display spaces its fraction wider than the questions do.
    bool foundTop = false, foundBottom = false;
    for (size_t i = 0; i < texts.size(); i++) {
        const DrawnText& t = texts[i];
        const int64_t h = Height(t);
        if (!inside(t))
            continue;
        // The first fitting text in drawing order is taken for each side. For a height of 20 the
        // numerator's baseline may be 1 to 20 above the rule and the denominator's 1 to 30 below;
        // the denominator gets more room because its glyphs rise from the baseline towards the
        // rule.
        if (!foundTop && t.y > rule.y && t.y - rule.y <= h) {
            top = i;
            foundTop = true;
        } else if (!foundBottom && t.y < rule.y && rule.y - t.y <= h + h / 2) {
            bottom = i;
            foundBottom = true;
        }
    }
    if (!foundTop || !foundBottom || texts[top].color != texts[bottom].color)
        return false;
    const DrawnText& numerator = texts[top];
    const int64_t h = Height(numerator);
    // Another text overlapping the numerator and up to one and a quarter heights above it (25 for
    // a height of 20) means a written sum, whose rule must not be read as a fraction bar.
    for (size_t i = 0; i < texts.size(); i++) {
        const DrawnText& t = texts[i];
        if (i != top && t.y > numerator.y && t.y - numerator.y <= h + h / 4
            && Overlaps(t.x, t.xEnd, numerator.x, numerator.xEnd) && !t.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

// "the cube root of", "the 4th root of": the ordinal is written as the
// questions write one, each English suffix a text of its own chosen by the
// English rule; a language writes them its way.
QString RootOf(const QString& number)
{
    if (number == "2")
        return Spoken(NLS_TEXT("Speech", "the square root of"));
    if (number == "3")
        return Spoken(NLS_TEXT("Speech", "the cube root of"));
    // The last two digits decide the suffix, and 10 to 19 keep "th": 22 gives "22nd" and 101
    // "101st", but 12 gives "12th" and 111 "111th".
    const int n = std::abs(number.right(2).toInt());
    const char* form = NLS_TEXT("Ordinals", "%dth");
    if (n / 10 != 1) {
        if (n % 10 == 1)
            form = NLS_TEXT("Ordinals", "%dst");
        else if (n % 10 == 2)
            form = NLS_TEXT("Ordinals", "%dnd");
        else if (n % 10 == 3)
            form = NLS_TEXT("Ordinals", "%drd");
    }
    char ordinal[48];
    std::snprintf(ordinal, sizeof(ordinal), WinNlsText("Ordinals", form), number.toInt());
    //: A root whose index is an ordinal number (%1), as in "the 4th root of".
    return Spoken(NLS_TEXT("Speech", "the %1 root of")).arg(QString::fromUtf8(ordinal));
}

// The gap may run from an overlap of 2 pixels to half the left token's height, so -2 to 10 for a
// height of 20.
bool Adjacent(const Token& left, const Token& right)
{
    return Within(right.x - left.xEnd, -2, left.height / 2);
}

// The baseline must be a quarter to three quarters of the taller token's height above the other, 5
// to 15 for a height of 20. Less counts as level, more as another line.
bool Raised(const Token& raised, const Token& base)
{
    const int64_t h = std::max(raised.height, base.height);
    return Within(raised.y - base.y, h / 4, 3 * h / 4);
}

// One line of tokens, left to right, in words.
QString ReadLine(std::vector<Token> line)
{
    // Tokens arrive by vertical position, but the neighbour tests below need them in reading
    // order.
    std::sort(line.begin(), line.end(), [](const Token& a, const Token& b) { return a.x < b.x; });
    QStringList words;
    for (size_t i = 0; i < line.size(); i++) {
        const Token& t = line[i];
        if (t.kind != TokenKind::Plain) {
            words << t.text;
            continue;
        }
        const Token* next = i + 1 < line.size() ? &line[i + 1] : nullptr;
        const Token* previous = i > 0 ? &line[i - 1] : nullptr;
        // A root's index: a raised integer just before a text that starts with the root sign. This
        // is tested before powers, as in "2" followed by a raised "4" and a root the 4 also stands
        // raised beside the 2. The sign itself is cut off because RootOf already says it, and the
        // next token is consumed.
        if (next && next->kind == TokenKind::Plain && IsInteger(t.text) && next->text.startsWith(QChar(0x221A))
            && Adjacent(t, *next) && Raised(t, *next)) {
            words << RootOf(t.text) << SymbolsAsWords(next->text.mid(1));
            i++;
            continue;
        }
        // A mixed number. A fraction token's y is its denominator's baseline, so a whole number
        // level with the bar has the higher y. "2" beside "1 over 4" reads "2 and 1 over 4".
        if (next && next->kind == TokenKind::Fraction && IsInteger(t.text) && Adjacent(t, *next) && t.y > next->y) {
            words << Spoken(NLS_TEXT("Speech", "%1 and %2")).arg(t.text, next->text);
            i++;
            continue;
        }
        // A raised token with no plain text just before it is read as ordinary text.
        if (previous && previous->kind == TokenKind::Plain && Adjacent(*previous, t) && Raised(t, *previous)) {
            words << Spoken(NLS_TEXT("Speech", "to the power %1")).arg(SymbolsAsWords(t.text));
            continue;
        }
        words << SymbolsAsWords(t.text);
    }
    return words.join(' ');
}

// The tokens of one colour as lines, top to bottom.
QString ReadTokens(std::vector<Token> tokens)
{
    // Highest first; the stable sort leaves tokens of equal height in the order they were drawn.
    std::stable_sort(tokens.begin(), tokens.end(), [](const Token& a, const Token& b) { return a.centre > b.centre; });
    QStringList lines;
    std::vector<Token> line;
    for (const Token& t : tokens) {
        // Measured against the line's first token rather than its latest, so that a row of
        // slightly lower tokens cannot stretch one line downwards. With a first height of 20 a
        // centre more than 11 away starts a new line.
        if (!line.empty() && std::abs(line.front().centre - t.centre) > line.front().height * 55 / 100) {
            lines << ReadLine(line);
            line.clear();
        }
        line.push_back(t);
    }
    if (!line.empty())
        lines << ReadLine(line);
    lines.removeAll(QString());
    return lines.join(' ').simplified();
}

// Without words the result is empty, label included, so a missing answer is not announced.
// Otherwise a full stop is added unless the text already ends in a closing mark: "Answer: " and
// "5" give "Answer: 5."
QString Sentence(const QString& label, const QString& words)
{
    if (words.isEmpty())
        return QString();
    QString sentence = label + words;
    const QChar last = sentence.back();
    if (last != '.' && last != '?' && last != '!' && last != ':')
        sentence += '.';
    return sentence;
}

bool IsLetter(QChar c)
{
    return c.isLetter();
}

// Metric units after a number in words, as they are said: "98hm" is "98
// hectometres", "12cm\u00B2" "12 square centimetres", "1m" "1 metre".
QString UnitsAsWords(const QString& text)
{
    struct Unit {
        const char* abbreviation;
        const char* one;
        const char* many;
        const char* squareOne;   // null for a unit never squared
        const char* squareMany;
    };
    // A unit needs both an entry here and its abbreviation in the pattern below. One found by the
    // pattern but absent here would be dropped from the speech, leaving the bare number.
    static constexpr Unit Units[] = {
        {"km", NLS_TEXT("Speech", "kilometre"), NLS_TEXT("Speech", "kilometres"),
         NLS_TEXT("Speech", "square kilometre"), NLS_TEXT("Speech", "square kilometres")},
        {"hm", NLS_TEXT("Speech", "hectometre"), NLS_TEXT("Speech", "hectometres"),
         NLS_TEXT("Speech", "square hectometre"), NLS_TEXT("Speech", "square hectometres")},
        {"dam", NLS_TEXT("Speech", "decametre"), NLS_TEXT("Speech", "decametres"),
         NLS_TEXT("Speech", "square decametre"), NLS_TEXT("Speech", "square decametres")},
        {"m", NLS_TEXT("Speech", "metre"), NLS_TEXT("Speech", "metres"),
         NLS_TEXT("Speech", "square metre"), NLS_TEXT("Speech", "square metres")},
        {"dm", NLS_TEXT("Speech", "decimetre"), NLS_TEXT("Speech", "decimetres"),
         NLS_TEXT("Speech", "square decimetre"), NLS_TEXT("Speech", "square decimetres")},
        {"cm", NLS_TEXT("Speech", "centimetre"), NLS_TEXT("Speech", "centimetres"),
         NLS_TEXT("Speech", "square centimetre"), NLS_TEXT("Speech", "square centimetres")},
        {"mm", NLS_TEXT("Speech", "millimetre"), NLS_TEXT("Speech", "millimetres"),
         NLS_TEXT("Speech", "square millimetre"), NLS_TEXT("Speech", "square millimetres")},
        {"kg", NLS_TEXT("Speech", "kilogram"), NLS_TEXT("Speech", "kilograms"), nullptr, nullptr},
        {"hg", NLS_TEXT("Speech", "hectogram"), NLS_TEXT("Speech", "hectograms"), nullptr, nullptr},
        {"dag", NLS_TEXT("Speech", "decagram"), NLS_TEXT("Speech", "decagrams"), nullptr, nullptr},
        {"g", NLS_TEXT("Speech", "gram"), NLS_TEXT("Speech", "grams"), nullptr, nullptr},
        {"dg", NLS_TEXT("Speech", "decigram"), NLS_TEXT("Speech", "decigrams"), nullptr, nullptr},
        {"cg", NLS_TEXT("Speech", "centigram"), NLS_TEXT("Speech", "centigrams"), nullptr, nullptr},
        {"mg", NLS_TEXT("Speech", "milligram"), NLS_TEXT("Speech", "milligrams"), nullptr, nullptr},
        {"kL", NLS_TEXT("Speech", "kilolitre"), NLS_TEXT("Speech", "kilolitres"), nullptr, nullptr},
        {"hL", NLS_TEXT("Speech", "hectolitre"), NLS_TEXT("Speech", "hectolitres"), nullptr, nullptr},
        {"daL", NLS_TEXT("Speech", "decalitre"), NLS_TEXT("Speech", "decalitres"), nullptr, nullptr},
        {"L", NLS_TEXT("Speech", "litre"), NLS_TEXT("Speech", "litres"), nullptr, nullptr},
        {"dL", NLS_TEXT("Speech", "decilitre"), NLS_TEXT("Speech", "decilitres"), nullptr, nullptr},
        {"cL", NLS_TEXT("Speech", "centilitre"), NLS_TEXT("Speech", "centilitres"), nullptr, nullptr},
        {"mL", NLS_TEXT("Speech", "millilitre"), NLS_TEXT("Speech", "millilitres"), nullptr, nullptr},
    };
    // Both decimal signs, and a space before the unit or none: the drawers
    // write them as the language does.
    static const auto* measure =
        new QRegularExpression("(?<![A-Za-z0-9.,])([0-9]+(?:[.,][0-9]+)?)[ \u00A0]?(km|hm|dam|dm|cm|mm|m|kg|hg|dag|dg|cg|mg|g|"
                               "kL|hL|daL|dL|cL|mL|L)(\u00B2)?(?![A-Za-z])");
    QString out;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = measure->globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Only a bare "1" takes the singular; "1.5" and "0" take the plural.
        const bool one = match.captured(1) == "1";
        const bool square = !match.captured(3).isEmpty();
        QString words;
        for (const Unit& unit : Units) {
            if (match.captured(2) != QLatin1String(unit.abbreviation))
                continue;
            // Units with no square form of their own get "squared" after the ordinary name.
            if (square && unit.squareOne)
                words = Spoken(one ? unit.squareOne : unit.squareMany);
            else
                words = Spoken(one ? unit.one : unit.many)
                        + (square ? ' ' + Spoken(NLS_TEXT("Speech", "squared")) : QString());
        }
        // Copies the text since the last match unchanged, then the number and the unit's words
        // with one space between, whatever spacing was drawn.
        out += text.mid(last, match.capturedStart() - last) + match.captured(1) + ' ' + words;
        last = match.capturedEnd();
    }
    return out + text.mid(last);
}

}  // namespace

// Sets changed only if there was something to forget, so clearing an empty record does not count
// as a change. The flag is never reset here.
void DrawnTexts::Clear()
{
    if (!texts.empty() || !rules.empty() || !brackets.empty() || !questionWords.isEmpty() || !figureWords.isEmpty()
        || !answerWords.isEmpty() || !explanationWords.isEmpty())
        changed = true;
    texts.clear();
    rules.clear();
    brackets.clear();
    questionWords.clear();
    figureWords.clear();
    answerWords.clear();
    explanationWords.clear();
}

// Recognises two shapes by their points and ignores others. A horizontal line becomes a rule with
// its ends in ascending order: (30,5) to (10,5) is stored as 10 to 30 at height 5. A line going
// straight up and then right, as (10,0), (10,20), (60,20), becomes a division bracket; drawn in
// the opposite direction it is not taken for one.
void DrawnTexts::NoteShape(const std::vector<POINTL>& points)
{
    if (points.size() == 2 && points[0].y == points[1].y && points[0].x != points[1].x) {
        rules.push_back({std::min<int64_t>(points[0].x, points[1].x), std::max<int64_t>(points[0].x, points[1].x),
                         points[0].y});
        changed = true;
    } else if (points.size() == 3 && points[0].x == points[1].x && points[0].y < points[1].y
               && points[1].y == points[2].y && points[2].x > points[1].x) {
        brackets.push_back({points[0].x, points[0].y, points[1].y, points[2].x});
        changed = true;
    }
}

QString SymbolsAsWords(const QString& text)
{
    static const auto* remainder = new QRegularExpression("^R([0-9]+)$");
    static const auto* mixed = new QRegularExpression("\\b([0-9]+) ([0-9]+)/([0-9]+)\\b");
    QString out;
    // Spaces go on both sides without regard to what is there already; the final simplification
    // removes the surplus.
    const auto word = [&](const char* w) { out += ' ' + Spoken(w) + ' '; };
    // The placeholders of the translated phrase are filled with back-references, so a language may
    // order them its own way. "2 1/4" becomes "2 and 1/4" here and "2 and 1 over 4" in the sign
    // stage.
    const QString mixedWords =
        Spoken(NLS_TEXT("Speech", "%1 and %2")).arg(QStringLiteral("\\1"), QStringLiteral("\\2/\\3"));
    const QString spaced = UnitsAsWords(QString(text).replace(*mixed, mixedWords));
    for (qsizetype i = 0; i < spaced.size(); i++) {
        const QChar c = spaced[i];
        // The ends of the text count as blanks, so a sign there has neither a letter nor a digit
        // beside it.
        const QChar before = i > 0 ? spaced[i - 1] : QChar(' ');
        const QChar after = i + 1 < spaced.size() ? spaced[i + 1] : QChar(' ');
        switch (c.unicode()) {
        case '=': word(NLS_TEXT("Speech", "equals")); break;
        case '+': word(NLS_TEXT("Speech", "plus")); break;
        case '-':
            // Between two letters it is a hyphen and stays; anywhere else it is a minus, as in
            // "5-3" or "-4".
            if (IsLetter(before) && IsLetter(after))
                out += c;
            else
                word(NLS_TEXT("Speech", "minus"));
            break;
        case '?':
            // After a letter or a closing bracket it ends a question; elsewhere it stands for the
            // unknown, so "3+?=5" reads "3 plus what equals 5".
            if (IsLetter(before) || before == ')')
                out += c;
            else
                word(NLS_TEXT("Speech", "what"));
            break;
        case '*': word(NLS_TEXT("Speech", "times")); break;
        case 'x':
            // Only between digits, as in "3x4", so that the x of "box" survives. An x standing
            // alone is dealt with at the end.
            if (before.isDigit() && after.isDigit())
                word(NLS_TEXT("Speech", "times"));
            else
                out += c;
            break;
        case '<': word(NLS_TEXT("Speech", "is less than")); break;
        case '>': word(NLS_TEXT("Speech", "is greater than")); break;
        case '%': word(NLS_TEXT("Speech", "percent")); break;
        case '^': word(NLS_TEXT("Speech", "to the power")); break;
        case '/':
            // "3/4" reads "3 over 4", while a slash between letters is left alone.
            if (before.isDigit() && after.isDigit())
                word(NLS_TEXT("Speech", "over"));
            else
                out += c;
            break;
        case 0x00D7: word(NLS_TEXT("Speech", "times")); break;
        case 0x00F7: word(NLS_TEXT("Speech", "divided by")); break;
        case 0x221A: word(NLS_TEXT("Speech", "the square root of")); break;
        case 0x03C0: word(NLS_TEXT("Speech", "pi")); break;
        case 0x00B2: word(NLS_TEXT("Speech", "squared")); break;
        case 0x00BD: word(NLS_TEXT("Speech", "one half")); break;
        case 0x00B0: word(NLS_TEXT("Speech", "degrees")); break;
        default: out += c; break;
        }
    }
    // A formula's product of variables ("lwh", "bh") is read as one: "l
    // times w times h".
    static const auto* product = new QRegularExpression("(?<![A-Za-z])([lwhbHr])([lwhbHr])([lwhbHr])?(?![A-Za-z])");
    QString products;
    qsizetype last = 0;
    // The pattern takes two or three of these letters with no other Latin letter beside them, so a
    // longer word containing them is left whole.
    for (QRegularExpressionMatchIterator it = product->globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        products += out.mid(last, match.capturedStart() - last);
        QStringList letters{match.captured(1), match.captured(2)};
        if (!match.captured(3).isEmpty())
            letters << match.captured(3);
        products += letters.join(' ' + Spoken(NLS_TEXT("Speech", "times")) + ' ');
        last = match.capturedEnd();
    }
    products += out.mid(last);
    QStringList words = products.simplified().split(' ', Qt::SkipEmptyParts);
    // These forms are certain only once the text is split into words: the x of "3 x 4" becomes
    // "times", and "R2" becomes "remainder 2".
    for (QString& w : words) {
        if (w == "x" || w == "X")
            w = Spoken(NLS_TEXT("Speech", "times"));
        else if (const QRegularExpressionMatch match = remainder->match(w); match.hasMatch())
            w = Spoken(NLS_TEXT("Speech", "remainder %1")).arg(match.captured(1));
    }
    return words.join(' ');
}

namespace {

struct SpokenParts {
    QString question, figure, answer, explanation;
};

// Each text ends up in at most one token, which used keeps track of: brackets claim theirs first,
// then rules, and what is left is read as plain text.
SpokenParts ReadParts(const DrawnTexts& drawn)
{
    const std::vector<DrawnText>& texts = drawn.texts;
    std::vector<bool> used(texts.size(), false);
    std::vector<Token> tokens;

    for (const DrawnBracket& bracket : drawn.brackets) {
        for (size_t d = 0; d < texts.size(); d++) {
            const DrawnText& dividend = texts[d];
            const int64_t h = Height(dividend);
            // The dividend stands under the bracket: its baseline is within half its height of the
            // bracket's lower end, and it starts between the bracket's two sides.
            if (used[d] || std::abs(dividend.y - bracket.yBottom) > h / 2 || dividend.x < bracket.x
                || dividend.x >= bracket.xEnd)
                continue;
            for (size_t s = 0; s < texts.size(); s++) {
                const DrawnText& divisor = texts[s];
                // The divisor is on exactly the same baseline, left of the bracket. If none is
                // found the dividend stays unclaimed and is read as plain text.
                if (s == d || used[s] || divisor.y != dividend.y || divisor.x >= bracket.x)
                    continue;
                Token t;
                t.kind = TokenKind::Division;
                // The spoken order is the reverse of the drawn one: 4 before a bracket over 12
                // reads "12 divided by 4".
                t.text = Spoken(NLS_TEXT("Speech", "%1 divided by %2"))
                             .arg(SymbolsAsWords(dividend.text.trimmed()), SymbolsAsWords(divisor.text.trimmed()));
                t.x = divisor.x;
                t.xEnd = dividend.xEnd;
                t.y = dividend.y;
                t.height = h;
                // Middle of the span from descender to ascender: a baseline of 100 with ascender
                // 16 and descender 4 covers 96 to 116 and gives 106.
                t.centre = dividend.y + (dividend.ascender - dividend.descender) / 2;
                t.color = dividend.color;
                tokens.push_back(t);
                used[d] = used[s] = true;
                break;
            }
        }
    }

    for (const DrawnRule& rule : drawn.rules) {
        size_t top = 0, bottom = 0;
        // If either text found is already claimed the rule is passed over; no other pair is looked
        // for.
        if (!FindFraction(texts, rule, top, bottom) || used[top] || used[bottom])
            continue;
        Token t;
        t.kind = TokenKind::Fraction;
        t.text = Spoken(NLS_TEXT("Speech", "%1 over %2")).arg(SymbolsAsWords(texts[top].text.trimmed()),
                                           SymbolsAsWords(texts[bottom].text.trimmed()));
        t.x = rule.x1;
        t.xEnd = rule.x2;
        // The denominator's baseline, which ReadLine relies on to recognise a whole number in
        // front of the fraction.
        t.y = texts[bottom].y;
        // The bar stands for the middle, so the fraction falls into the line of the text level
        // with it and not the one above or below.
        t.centre = rule.y;
        t.height = Height(texts[bottom]);
        t.color = texts[bottom].color;
        tokens.push_back(t);
        used[top] = used[bottom] = true;
    }

    for (size_t i = 0; i < texts.size(); i++) {
        const DrawnText& d = texts[i];
        const QString text = d.text.trimmed();
        if (used[i] || text.isEmpty())
            continue;
        Token t;
        t.text = text;
        t.x = d.x;
        t.xEnd = d.xEnd;
        t.y = d.y;
        t.height = Height(d);
        t.centre = d.y + (d.ascender - d.descender) / 2;
        t.color = d.color;
        tokens.push_back(t);
    }

    // A described figure's labels ("98hm", "A") are in its description.
    const bool described = !drawn.figureWords.isEmpty();
    std::vector<Token> question, answer, explanation;
    for (const Token& t : tokens) {
        // Red is the answer, blue the explanation, every other colour the question. With a
        // described figure the question keeps only plain texts containing a blank: a phrase such
        // as "Find the area" stays, while single-word labels and drawn fractions or divisions are
        // left out.
        if (t.color == CLR_RED)
            answer.push_back(t);
        else if (t.color == CLR_BLUE)
            explanation.push_back(t);
        else if (!described || (t.kind == TokenKind::Plain && t.text.contains(' ')))
            question.push_back(t);
    }
    // The program's own words are used as they are; the drawn tokens are read only when there are
    // none.
    const auto either = [](const QString& own, const std::vector<Token>& tokens) {
        return own.isEmpty() ? ReadTokens(tokens) : own;
    };
    QString figure = SymbolsAsWords(drawn.figureWords);
    // The first character exists only if there are words, so the test has to come before the
    // capital is set.
    if (!figure.isEmpty())
        figure[0] = figure[0].toUpper();
    return {either(drawn.questionWords, question), figure, either(drawn.answerWords, answer),
            either(drawn.explanationWords, explanation)};
}

}  // namespace

// Gives the parts in a fixed order, question, figure, answer, explanation, and drops empty ones so
// that no stray blanks are left between sentences.
QString ReadDrawnTexts(const DrawnTexts& drawn)
{
    const SpokenParts parts = ReadParts(drawn);
    QStringList sentences;
    sentences << Sentence("", parts.question) << Sentence("", parts.figure)
              << Sentence(Spoken(NLS_TEXT("Speech", "Answer: ")), parts.answer)
              << Sentence(Spoken(NLS_TEXT("Speech", "Explanation: ")), parts.explanation);
    sentences.removeAll(QString());
    return sentences.join(' ');
}

// Reads the question alone, without the figure's description; the result is empty when there is no
// question.
QString ReadDrawnQuestion(const DrawnTexts& drawn)
{
    return Sentence("", ReadParts(drawn).question);
}
