/*
 * Checks the column layout of kinds 703, 705 and 706: two black operands ending at cx, a rule
 * beneath them and, when the answer is asked for, red lines below. Where a test needs given
 * operands it writes ranges into StudentProfile first, since AskInteger picks the operands and
 * paints in one go. AskInteger also refreshes cx and cy, so positions are compared only after it.
 * The picture is read back through Main, filtered by entry type and colour, and the teacher's text
 * comes from the same journal. Heights are derived from ch, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "integer_fixture.h"

TEST_F(IntegerTest, DefaultProfileAsksSingleDigitSumsFromTheLargerNumber)
{
    // The operands vary from question to question, so a single one could meet the bounds by luck;
    // forty make a breach likely to show.
    for (int question = 0; question < 40; question++) {
        AskInteger(703, true);
        ASSERT_EQ(CurrentKind, 703);
        const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
        ASSERT_EQ(black.size(), 2u);
        const long a = std::stol(black[0].text);
        ASSERT_EQ(black[1].text.substr(0, 2), "+ ");
        const long b = std::stol(black[1].text.substr(2));
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 9);
        EXPECT_GE(b, 1);
        // The bound is a itself and not 9: with a = 4 the second number may only be 1 to 4.
        EXPECT_LE(b, a);
        EXPECT_EQ(black[1].text, "+ " + std::to_string(b));

        EXPECT_EQ(EndX(black[0]), cx);
        EXPECT_EQ(BaseY(black[0]), cy);
        EXPECT_EQ(EndX(black[1]), cx);
        EXPECT_EQ(BaseY(black[1]), cy - ch);

        const std::vector<JournalEntry> rules = Main("stroke", "CLR_BLACK");
        ASSERT_EQ(rules.size(), 1u);
        // The rule lies a quarter step under the second baseline. With cy = 600 and ch = 40 the
        // operands stand at 600 and 560, the rule at 550 and the sum at 510.
        const LONG ruleY = cy - ch - ch / 4;
        // The rule begins under the plus sign, the leftmost mark of the second line, and not under
        // the first operand.
        EXPECT_EQ(rules[0].points.at(0).x, StartX(black[1]));
        EXPECT_EQ(rules[0].points.at(0).y, ruleY);
        EXPECT_EQ(rules[0].points.at(1).x, cx);
        EXPECT_EQ(rules[0].points.at(1).y, ruleY);
        EXPECT_EQ(rules[0].lineWidth, 4);

        const std::vector<JournalEntry> red = Main("text", "CLR_RED");
        ASSERT_EQ(red.size(), 1u);
        EXPECT_EQ(red[0].text, std::to_string(a + b));
        EXPECT_EQ(EndX(red[0]), cx);
        EXPECT_EQ(BaseY(red[0]), cy - ch - (ch / 4 + ch));
        EXPECT_EQ(TeacherText(journal), std::to_string(a + b));
        EXPECT_EQ(AnswerValue.whole, a + b);
    }
}

TEST_F(IntegerTest, TheQuestionUsesTheLargeBoldMonospaceFont)
{
    AskInteger(703, false);
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    ASSERT_FALSE(black.empty());
    UseLargeFont(MainPS);
    // CharHeight follows the font chosen last, so the large height is copied before the default
    // font replaces it.
    const LONG large = CharHeight;
    UseDefaultFont(MainPS);
    EXPECT_GT(black[0].fontSize, 0.0);
    EXPECT_NE(black[0].font.find("Bold"), std::string::npos) << black[0].font;
    EXPECT_GT(large, CharHeight);
}

TEST_F(IntegerTest, WithoutAnswerTheColumnEndsAtTheRule)
{
    AskInteger(706, false);
    EXPECT_EQ(Main("text", "CLR_BLACK").size(), 2u);
    // No colour is given here, so a red rule would be counted too and break the expected single
    // stroke.
    EXPECT_EQ(Main("stroke").size(), 1u);
    EXPECT_TRUE(Main("text", "CLR_RED").empty());
    EXPECT_EQ(TeacherText(journal), std::to_string(AnswerValue.whole));
}

namespace {

// One case: the kind, the ranges to set and the texts expected. Equal minimum and maximum pin an
// operand to one value, which is what lets the texts be written out in full.
struct ColumnRow {
    const char* name;
    SHORT kind;
    LONG minA, maxA, minB, maxB;
    const char* first;
    const char* second;
    std::vector<std::string> red;  // answer lines, top down
    // True when a red rule parts the partial products from their sum; the sum then sits a further
    // quarter step down.
    bool secondRule;
};

class ColumnCases : public IntegerTest, public ::testing::WithParamInterface<ColumnRow> {};

// Must run before AskInteger, which draws from these fields. A kind other than 703, 705 or 706
// ends up in the division fields.
void SetRanges(SHORT kind, LONG minA, LONG maxA, LONG minB, LONG maxB)
{
    StudentProfileRecord& p = StudentProfile;
    // The local arrays f end with their branches, so their pointers are copied out; the pointers
    // themselves refer to StudentProfile and stay valid.
    LONG* fields[4] = {};
    if (kind == 703) {
        LONG* f[4] = {&p.IntAddMinA, &p.IntAddMaxA, &p.IntAddMinB, &p.IntAddMaxB};
        std::copy(f, f + 4, fields);
    } else if (kind == 705) {
        LONG* f[4] = {&p.IntMulMinA, &p.IntMulMaxA, &p.IntMulMinB, &p.IntMulMaxB};
        std::copy(f, f + 4, fields);
    } else if (kind == 706) {
        LONG* f[4] = {&p.IntSubMinA, &p.IntSubMaxA, &p.IntSubMinB, &p.IntSubMaxB};
        std::copy(f, f + 4, fields);
    } else {
        LONG* f[4] = {&p.IntDivMinA, &p.IntDivMaxA, &p.IntDivMinB, &p.IntDivMaxB};
        std::copy(f, f + 4, fields);
    }
    *fields[0] = minA;
    *fields[1] = maxA;
    *fields[2] = minB;
    *fields[3] = maxB;
}

}  // namespace

TEST_P(ColumnCases, SetsOutTheColumnAndItsAnswer)
{
    const ColumnRow& row = GetParam();
    SetRanges(row.kind, row.minA, row.maxA, row.minB, row.maxB);
    AskInteger(row.kind, true);

    // Multiplication starts one line higher than the other kinds, at cy + ch, so its second
    // operand is the one on cy.
    const LONG y1 = row.kind == 705 ? cy + ch : cy;
    const LONG y2 = y1 - ch;
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0].text, row.first);
    EXPECT_EQ(EndX(black[0]), cx);
    EXPECT_EQ(BaseY(black[0]), y1);
    EXPECT_EQ(black[1].text, row.second);
    EXPECT_EQ(EndX(black[1]), cx);
    EXPECT_EQ(BaseY(black[1]), y2);

    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    ASSERT_EQ(red.size(), row.red.size());
    LONG y = y2 - ch / 4;
    for (size_t i = 0; i < red.size(); i++) {
        // Only the sum under a second rule drops by more than ch. For 23 x 45 with cy = 600 and ch
        // = 40, y starts at 590, 115 stands at 550, 920 at 510 and 1035 at 460.
        const bool product = row.secondRule && i + 1 == red.size();
        y -= product ? ch / 4 + ch : ch;
        EXPECT_EQ(red[i].text, row.red[i]) << i;
        EXPECT_EQ(EndX(red[i]), cx) << i;
        EXPECT_EQ(BaseY(red[i]), y) << i;
    }
    const std::vector<JournalEntry> redRules = Main("stroke", "CLR_RED");
    if (row.secondRule) {
        ASSERT_EQ(redRules.size(), 1u);
        // Needs at least two red lines. The rows with secondRule set list three or more, and the
        // size check above has already matched them.
        const JournalEntry& last = red[red.size() - 2];
        EXPECT_EQ(redRules[0].points.at(0).x, StartX(last));
        EXPECT_EQ(redRules[0].points.at(0).y, BaseY(last) - ch / 4);
        EXPECT_EQ(redRules[0].points.at(1).x, cx);
    } else {
        EXPECT_TRUE(redRules.empty());
    }
    EXPECT_EQ(TeacherText(journal), row.red.back());
}

// A nonzero digit of the multiplier gives one partial product: 105 gives 35 and 700, while 40
// gives one and so needs no sum. The second operand is padded to the width of the first, as in "+
// 5" under 1234. Where the range 7 to 9 lies above the first operand 3, its minimum 7 is used.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColumnCases,
    ::testing::Values(
        ColumnRow{"TwoPartialProducts", 705, 23, 23, 45, 45, "23", "x 45", {"115", "920", "1035"}, true},
        ColumnRow{"ThreePartialProducts", 705, 12, 12, 345, 345, "12", "x 345", {"60", "480", "3600", "4140"}, true},
        ColumnRow{"ZeroDigitInTheMiddle", 705, 7, 7, 105, 105, "7", "x 105", {"35", "700", "735"}, true},
        ColumnRow{"FortyHasOnePartialProduct", 705, 23, 23, 40, 40, "23", "x 40", {"920"}, false},
        ColumnRow{"ThreeHundredHasOnePartialProduct", 705, 23, 23, 300, 300, "23", "x 300", {"6900"}, false},
        ColumnRow{"SingleDigitShowsTheAnswer", 705, 23, 23, 7, 7, "23", "x  7", {"161"}, false},
        ColumnRow{"ThousandShowsTheAnswer", 705, 5, 5, 1000, 1000, "5", "x 1000", {"5000"}, false},
        ColumnRow{"NegativeFactorHasNoWorking", 705, -23, -23, 45, 45, "-23", "x  45", {"-1035"}, false},
        ColumnRow{"NegativeMultiplierHasNoWorking", 705, 23, 23, -45, -45, "23", "x -45", {"-1035"}, false},
        ColumnRow{"ProductBeyond32Bits", 705, INT_MAX, INT_MAX, INT_MAX, INT_MAX, "2147483647", "x 2147483647",
                  {"4611686014132420609"}, false},
        ColumnRow{"PartialProductsBeyond32Bits", 705, INT_MAX, INT_MAX, 99, 99, "2147483647", "x         99",
                  {"19327352823", "193273528230", "212600881053"}, true},
        ColumnRow{"WideSum", 703, 1234, 1234, 5, 5, "1234", "+    5", {"1239"}, false},
        ColumnRow{"SumBeyond32Bits", 703, INT_MAX, INT_MAX, INT_MAX, INT_MAX, "2147483647", "+ 2147483647",
                  {"4294967294"}, false},
        ColumnRow{"SubtrahendMinimumAboveTheMinuend", 706, 3, 3, 7, 9, "3", "- 7", {"-4"}, false},
        ColumnRow{"AddendMinimumAboveTheFirst", 703, 3, 3, 7, 9, "3", "+ 7", {"10"}, false},
        ColumnRow{"DifferenceBeyond32Bits", 706, INT_MAX, INT_MAX, INT_MIN, INT_MIN, "2147483647",
                  "- -2147483648", {"4294967295"}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(IntegerTest, RepaintWithTheAnswerShownDrawsTheSamePicture)
{
    SetRanges(705, 23, 23, 45, 45);
    AskInteger(705, true);
    // The whole journal is compared, so an entry added, lost or moved by a repaint fails, and so
    // would entries left over from the earlier paint.
    const std::string first = journal.ToJsonLines();
    Paint();
    EXPECT_EQ(journal.ToJsonLines(), first);
    Paint();
    EXPECT_EQ(journal.ToJsonLines(), first);
}

TEST_F(IntegerTest, TheOperandsStayWhenTheProfileChanges)
{
    AskInteger(703, false);
    const std::string question = TextsOf(Main("text"))[0];
    // The new range lies far outside the default 1 to 9, so operands drawn afresh would show at
    // once as three digits.
    StudentProfile.IntAddMinA = 500;
    StudentProfile.IntAddMaxA = 600;
    Command(26);
    Paint();
    EXPECT_EQ(TextsOf(Main("text", "CLR_BLACK"))[0], question);
}
