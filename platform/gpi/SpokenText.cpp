#include "platform/gpi/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "platform/pmgpi.h"

namespace {

enum class TokenKind { Plain, Fraction, Division };

struct Token {
    TokenKind kind = TokenKind::Plain;
    QString text;  // plain: the text drawn, trimmed; others: already in words
    int64_t x = 0, xEnd = 0, y = 0, centre = 0, height = 1;
    LONG color = 0;
};

int64_t Height(const DrawnText& t)
{
    return std::max<int64_t>(1, t.ascender + t.descender);
}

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
    for (size_t i = 0; i < texts.size(); i++) {
        const DrawnText& t = texts[i];
        if (i != top && t.y > numerator.y && t.y - numerator.y <= h + h / 4
            && Overlaps(t.x, t.xEnd, numerator.x, numerator.xEnd) && !t.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString Ordinal(const QString& number)
{
    if (number == "2")
        return "square";
    if (number == "3")
        return "cube";
    const int n = std::abs(number.right(2).toInt());
    const char* suffix = "th";
    if (n / 10 != 1) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return number + suffix;
}

bool Adjacent(const Token& left, const Token& right)
{
    return Within(right.x - left.xEnd, -2, left.height / 2);
}

bool Raised(const Token& raised, const Token& base)
{
    const int64_t h = std::max(raised.height, base.height);
    return Within(raised.y - base.y, h / 4, 3 * h / 4);
}

// One line of tokens, left to right, in words.
QString ReadLine(std::vector<Token> line)
{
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
        if (next && next->kind == TokenKind::Plain && IsInteger(t.text) && next->text.startsWith(QChar(0x221A))
            && Adjacent(t, *next) && Raised(t, *next)) {
            words << "the " + Ordinal(t.text) + " root of" << SymbolsAsWords(next->text.mid(1));
            i++;
            continue;
        }
        if (next && next->kind == TokenKind::Fraction && IsInteger(t.text) && Adjacent(t, *next) && t.y > next->y) {
            words << t.text + " and " + next->text;
            i++;
            continue;
        }
        if (previous && previous->kind == TokenKind::Plain && Adjacent(*previous, t) && Raised(t, *previous)) {
            words << "to the power " + SymbolsAsWords(t.text);
            continue;
        }
        words << SymbolsAsWords(t.text);
    }
    return words.join(' ');
}

// The tokens of one colour as lines, top to bottom.
QString ReadTokens(std::vector<Token> tokens)
{
    std::stable_sort(tokens.begin(), tokens.end(), [](const Token& a, const Token& b) { return a.centre > b.centre; });
    QStringList lines;
    std::vector<Token> line;
    for (const Token& t : tokens) {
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
// hectometres", "12cm\u00B2" "12 square centimetres".
QString UnitsAsWords(const QString& text)
{
    struct Unit {
        const char* abbreviation;
        const char* words;
    };
    static constexpr Unit Units[] = {
        {"km", "kilometres"},  {"hm", "hectometres"}, {"dam", "decametres"}, {"m", "metres"},
        {"dm", "decimetres"},  {"cm", "centimetres"}, {"mm", "millimetres"}, {"kg", "kilograms"},
        {"hg", "hectograms"},  {"dag", "decagrams"},  {"g", "grams"},        {"dg", "decigrams"},
        {"cg", "centigrams"},  {"mg", "milligrams"},  {"kL", "kilolitres"},  {"hL", "hectolitres"},
        {"daL", "decalitres"}, {"L", "litres"},       {"dL", "decilitres"},  {"cL", "centilitres"},
        {"mL", "millilitres"},
    };
    static const auto* measure =
        new QRegularExpression("(?<![A-Za-z0-9.])([0-9]+(?:\\.[0-9]+)?)(km|hm|dam|dm|cm|mm|m|kg|hg|dag|dg|cg|mg|g|"
                               "kL|hL|daL|dL|cL|mL|L)(\u00B2)?(?![A-Za-z])");
    QString out;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = measure->globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString words;
        for (const Unit& unit : Units)
            if (match.captured(2) == QLatin1String(unit.abbreviation))
                words = QString::fromLatin1(unit.words);
        if (match.captured(1) == "1")
            words.chop(1);
        out += text.mid(last, match.capturedStart() - last) + match.captured(1)
               + (match.captured(3).isEmpty() ? " " : " square ") + words;
        last = match.capturedEnd();
    }
    return out + text.mid(last);
}

}  // namespace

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
    const auto word = [&](const char* w) { out += ' ' + QString::fromLatin1(w) + ' '; };
    const QString spaced = UnitsAsWords(QString(text).replace(*mixed, "\\1 and \\2/\\3"));
    for (qsizetype i = 0; i < spaced.size(); i++) {
        const QChar c = spaced[i];
        const QChar before = i > 0 ? spaced[i - 1] : QChar(' ');
        const QChar after = i + 1 < spaced.size() ? spaced[i + 1] : QChar(' ');
        switch (c.unicode()) {
        case '=': word("equals"); break;
        case '+': word("plus"); break;
        case '-':
            if (IsLetter(before) && IsLetter(after))
                out += c;
            else
                word("minus");
            break;
        case '?':
            if (IsLetter(before) || before == ')')
                out += c;
            else
                word("what");
            break;
        case '*': word("times"); break;
        case 'x':
            if (before.isDigit() && after.isDigit())
                word("times");
            else
                out += c;
            break;
        case '<': word("is less than"); break;
        case '>': word("is greater than"); break;
        case '%': word("percent"); break;
        case '^': word("to the power"); break;
        case '/':
            if (before.isDigit() && after.isDigit())
                word("over");
            else
                out += c;
            break;
        case 0x00D7: word("times"); break;
        case 0x00F7: word("divided by"); break;
        case 0x221A: word("the square root of"); break;
        case 0x03C0: word("pi"); break;
        case 0x00B2: word("squared"); break;
        case 0x00BD: word("one half"); break;
        case 0x00B0: word("degrees"); break;
        default: out += c; break;
        }
    }
    // A formula's product of variables ("lwh", "bh") is read as one: "l
    // times w times h".
    static const auto* product = new QRegularExpression("(?<![A-Za-z])([lwhbHr])([lwhbHr])([lwhbHr])?(?![A-Za-z])");
    QString products;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = product->globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        products += out.mid(last, match.capturedStart() - last);
        QStringList letters{match.captured(1), match.captured(2)};
        if (!match.captured(3).isEmpty())
            letters << match.captured(3);
        products += letters.join(" times ");
        last = match.capturedEnd();
    }
    products += out.mid(last);
    QStringList words = products.simplified().split(' ', Qt::SkipEmptyParts);
    for (QString& w : words) {
        if (w == "x" || w == "X")
            w = "times";
        else if (const QRegularExpressionMatch match = remainder->match(w); match.hasMatch())
            w = "remainder " + match.captured(1);
    }
    return words.join(' ');
}

namespace {

struct SpokenParts {
    QString question, figure, answer, explanation;
};

SpokenParts ReadParts(const DrawnTexts& drawn)
{
    const std::vector<DrawnText>& texts = drawn.texts;
    std::vector<bool> used(texts.size(), false);
    std::vector<Token> tokens;

    for (const DrawnBracket& bracket : drawn.brackets) {
        for (size_t d = 0; d < texts.size(); d++) {
            const DrawnText& dividend = texts[d];
            const int64_t h = Height(dividend);
            if (used[d] || std::abs(dividend.y - bracket.yBottom) > h / 2 || dividend.x < bracket.x
                || dividend.x >= bracket.xEnd)
                continue;
            for (size_t s = 0; s < texts.size(); s++) {
                const DrawnText& divisor = texts[s];
                if (s == d || used[s] || divisor.y != dividend.y || divisor.x >= bracket.x)
                    continue;
                Token t;
                t.kind = TokenKind::Division;
                t.text = SymbolsAsWords(dividend.text.trimmed()) + " divided by " + SymbolsAsWords(divisor.text.trimmed());
                t.x = divisor.x;
                t.xEnd = dividend.xEnd;
                t.y = dividend.y;
                t.height = h;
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
        if (!FindFraction(texts, rule, top, bottom) || used[top] || used[bottom])
            continue;
        Token t;
        t.kind = TokenKind::Fraction;
        t.text = SymbolsAsWords(texts[top].text.trimmed()) + " over " + SymbolsAsWords(texts[bottom].text.trimmed());
        t.x = rule.x1;
        t.xEnd = rule.x2;
        t.y = texts[bottom].y;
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
        if (t.color == CLR_RED)
            answer.push_back(t);
        else if (t.color == CLR_BLUE)
            explanation.push_back(t);
        else if (!described || (t.kind == TokenKind::Plain && t.text.contains(' ')))
            question.push_back(t);
    }
    const auto either = [](const QString& own, const std::vector<Token>& tokens) {
        return own.isEmpty() ? ReadTokens(tokens) : own;
    };
    QString figure = SymbolsAsWords(drawn.figureWords);
    if (!figure.isEmpty())
        figure[0] = figure[0].toUpper();
    return {either(drawn.questionWords, question), figure, either(drawn.answerWords, answer),
            either(drawn.explanationWords, explanation)};
}

}  // namespace

QString ReadDrawnTexts(const DrawnTexts& drawn)
{
    const SpokenParts parts = ReadParts(drawn);
    QStringList sentences;
    sentences << Sentence("", parts.question) << Sentence("", parts.figure) << Sentence("Answer: ", parts.answer)
              << Sentence("Explanation: ", parts.explanation);
    sentences.removeAll(QString());
    return sentences.join(' ');
}

QString ReadDrawnQuestion(const DrawnTexts& drawn)
{
    return Sentence("", ReadParts(drawn).question);
}
