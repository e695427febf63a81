/*
 * Checks the table of question kinds and how SelectQuestion picks from it. The table's order is
 * fixed by a test because a draw is turned into a position among the enabled kinds. The selection
 * tests set flags in StudentProfile, call SelectQuestion and read the globals it leaves. They run
 * without a fixture on shared state, so each first sets or clears the flags of all kinds and,
 * where draws matter, seeds the generator.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/ProgramFixture.h"

namespace {

// Each row's flag is a pointer to a member of StudentProfile, so the loop reaches every kind's
// switch without naming the fields.
void EnableAllKinds()
{
    for (const QuestionKind& entry : QuestionKinds)
        StudentProfile.*entry.flag = 1;
}

}  // namespace

TEST(QuestionKinds, AreTheSixtyEightInSelectionOrder)
{
    // Sized by QuestionKindCount: too many numbers would not compile, and missing ones would
    // become 0 and fail the comparison.
    const SHORT order[QuestionKindCount] = {
        505,  501,  510,  507,  503,  509,  512,  703,  706,  705,  704,  701,  702,  604,  602,  601,  901,
        903,  902,  603,  205,  204,  203,  201,  202,  1104, 1103, 1101, 1105, 1102, 301,  302,  1201, 1001,
        1002, 1003, 1004, 1005, 401,  402,  403,  404,  801,  802,  3201, 3202, 3203, 3204, 3205, 3301, 3302,
        3303, 3304, 3305, 3401, 3402, 3403, 3404, 3405, 3406, 3407, 3408, 3501, 3502, 3503, 3504, 3505, 3506};
    for (int i = 0; i < QuestionKindCount; i++)
        EXPECT_EQ(QuestionKinds[i].kind, order[i]) << "entry " << i;
}

TEST(QuestionKinds, FontsFollowTheTopics)
{
    // Geometry, area, perimeter, date and time, zingers, logic and formulas
    // draw in the default font; numbers, metric, percent and factors large.
    const SHORT defaultFontKinds[] = {604,  602,  601,  603,  205,  204,  203,  201,  202,  1104, 1103, 1101,
                                      1105, 1102, 301,  302,  1201, 801,  802,  3201, 3202, 3203, 3204, 3205,
                                      3301, 3302, 3303, 3304, 3305, 3401, 3402, 3403, 3404, 3405, 3406, 3407,
                                      3408, 3501, 3502, 3503, 3504, 3505, 3506};
    for (const QuestionKind& entry : QuestionKinds) {
        bool isDefault = false;
        for (SHORT k : defaultFontKinds)
            isDefault |= k == entry.kind;
        // Checks both directions: a listed kind must have the default font, and an unlisted one
        // the large font.
        EXPECT_EQ(entry.font, isDefault ? DefaultFont : LargeFont) << entry.kind;
    }
}

TEST(QuestionKinds, FractionOptionsAreNoKinds)
{
    for (SHORT option : {502, 504, 508, 511, 506})
        EXPECT_EQ(FindQuestionKind(option), nullptr) << option;
    // 0 is what CurrentKind holds when nothing is enabled, so it must not be found as a kind.
    EXPECT_EQ(FindQuestionKind(0), nullptr);
}

TEST(SelectQuestion, WithNothingEnabledChoosesNoKind)
{
    DisableAllKinds();
    // Set to a real kind, so that the 0 below shows it was overwritten.
    CurrentKind = 703;
    SelectQuestion();
    EXPECT_EQ(CurrentKind, 0);
    EXPECT_EQ(NewQuestion, 1u);
}

TEST(SelectQuestion, WithOneKindTakesItWithoutADraw)
{
    DisableAllKinds();
    StudentProfile.Flag3402 = 1;
    QuizzleSeed(77);
    // Notes the seed's first draw. After seeding again and selecting, the next draw must still be
    // this one.
    const int first = QuizzleRand();
    QuizzleSeed(77);
    SelectQuestion();
    EXPECT_EQ(CurrentKind, 3402);
    EXPECT_EQ(QuizzleRand(), first);
}

TEST(SelectQuestion, AnyNonZeroFlagEnables)
{
    DisableAllKinds();
    // Not the value 1, so a selection that compares the flag with 1 would miss this kind.
    StudentProfile.Flag901 = 0xFFFF;
    SelectQuestion();
    EXPECT_EQ(CurrentKind, 901);
}

TEST(SelectQuestion, ResetsTheQuestionState)
{
    DisableAllKinds();
    StudentProfile.Flag704 = 1;
    // Each global gets a value other than its reset value, so one that is left alone fails below.
    ShowAnswer = 1;
    NewQuestion = 0;
    AnswerValue = {5, 6, 7};
    AnswerReal = 2.5;
    SelectQuestion();
    EXPECT_EQ(ShowAnswer, 0);
    EXPECT_EQ(NewQuestion, 1u);
    EXPECT_EQ(AnswerValue.whole, 0);
    EXPECT_EQ(AnswerValue.numerator, 0);
    EXPECT_EQ(AnswerValue.denominator, 0);
    EXPECT_EQ(AnswerReal, 0.0);
}

TEST(SelectQuestion, PicksByTheDrawInTableOrder)
{
    // Two kinds: the draw's lower half picks the earlier one in the table.
    DisableAllKinds();
    // Switched on in the reverse of table order, to show that the table decides and not the order
    // of setting.
    StudentProfile.Flag3506 = 1;
    StudentProfile.Flag505 = 1;
    QuizzleSeed(1234);
    std::vector<int> draws;
    for (int i = 0; i < 50; i++)
        draws.push_back(QuizzleRand());
    QuizzleSeed(1234);
    for (int r : draws) {
        SelectQuestion();
        // With two kinds the position is r * 2 / 32768: 16383 gives 0, which is 505, and 16384
        // gives 1, which is 3506. Each selection must take exactly one draw, or the loop falls out
        // of step.
        ASSERT_EQ(CurrentKind, r < 16384 ? 505 : 3506);
    }
}

TEST(SelectQuestion, GivesEveryKindAnEqualChance)
{
    EnableAllKinds();
    QuizzleSeed(20240601);
    std::map<SHORT, int> counts;
    const int perKind = 3000;
    for (int i = 0; i < perKind * QuestionKindCount; i++) {
        SelectQuestion();
        counts[CurrentKind]++;
    }
    // Every kind must have come up at least once; a stray 0 would add a key and fail here too.
    ASSERT_EQ(counts.size(), static_cast<size_t>(QuestionKindCount));
    // 32768 draws over 68 kinds leave each 481 or 482 of them: a bias of
    // 0.2 %, far inside the statistical spread allowed here (about 5 sigma).
    for (const auto& [kind, count] : counts) {
        // With 3000 expected for each kind, the count must lie strictly between 2640 and 3360.
        EXPECT_GT(count, perKind * 88 / 100) << kind;
        EXPECT_LT(count, perKind * 112 / 100) << kind;
    }
}
