/*
 * Checks the if-then questions of kinds 801 ("and") and 802 ("or"): wording, line layout, red
 * answer and the teacher's Yes or No. The table and layout tests write LogicQuestionState
 * themselves and paint it with PaintKept, so every expected text is known beforehand. The last
 * test lets Ask draw the questions instead, then works out each answer again from the facts left
 * in that record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/number/number.h"
#include "questions/number/number_topic_fixture.h"

namespace {

struct LogicCase {
    const char* name;
    SHORT kind;
    // 1 means the person can and 0 that they can't; factA belongs to the first person named in the
    // rule, factB to the second.
    LONG factA;
    LONG factB;
    const char* rule;
    const char* facts[2];
    const char* answer;
    const char* teacher;
};

// Bill, Sam and Rob (persons 0, 1 and 2) and eating (activity 4).
const LogicCase LogicCases[] = {
    {"AndBothCan", 801, 1, 1, "If Bill can eat and Sam can eat", {"Bill can eat.", "Sam can eat."}, "Rob can eat.",
     "Yes"},
    {"AndOnlyTheFirstCan", 801, 1, 0, "If Bill can eat and Sam can eat", {"Bill can eat.", "Sam can't eat."},
     "Rob can't eat.", "No"},
    {"AndOnlyTheSecondCan", 801, 0, 1, "If Bill can eat and Sam can eat", {"Bill can't eat.", "Sam can eat."},
     "Rob can't eat.", "No"},
    {"AndNeitherCan", 801, 0, 0, "If Bill can eat and Sam can eat", {"Bill can't eat.", "Sam can't eat."},
     "Rob can't eat.", "No"},
    {"OrBothCan", 802, 1, 1, "If Bill can eat or Sam can eat", {"Bill can eat.", "Sam can eat."}, "Rob can eat.",
     "Yes"},
    {"OrOnlyTheFirstCan", 802, 1, 0, "If Bill can eat or Sam can eat", {"Bill can eat.", "Sam can't eat."},
     "Rob can eat.", "Yes"},
    {"OrOnlyTheSecondCan", 802, 0, 1, "If Bill can eat or Sam can eat", {"Bill can't eat.", "Sam can eat."},
     "Rob can eat.", "Yes"},
    {"OrNeitherCan", 802, 0, 0, "If Bill can eat or Sam can eat", {"Bill can't eat.", "Sam can't eat."},
     "Rob can't eat.", "No"},
};

class LogicTest : public NumberTopicTest, public testing::WithParamInterface<LogicCase> {};

// The rule says what happens otherwise as well, so that a "can't" answer
// follows from it.
TEST_P(LogicTest, StatesTheRuleBothWaysAndAnswersWhatFollows)
{
    const LogicCase& c = GetParam();
    LogicQuestionState = {0, 1, 2, 4, c.factA, c.factB};
    const Texts question = {c.rule, "then Rob can eat, otherwise Rob can't.", c.facts[0], c.facts[1], "Can Rob eat?"};
    PaintKept(c.kind, false);
    EXPECT_EQ(TextsIn("CLR_BLACK"), question);
    EXPECT_TRUE(TextsIn("CLR_RED").empty());
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});

    // The same record is painted again with the answer shown, so the black texts must not change
    // and only red is added.
    PaintKept(c.kind, true);
    EXPECT_EQ(TextsIn("CLR_BLACK"), question);
    EXPECT_EQ(TextsIn("CLR_RED"), Texts{c.answer});
    EXPECT_EQ(TeacherTexts(), Texts{c.teacher});
}

INSTANTIATE_TEST_SUITE_P(Cases, LogicTest, testing::ValuesIn(LogicCases),
                         [](const testing::TestParamInfo<LogicCase>& info) { return std::string(info.param.name); });

class LogicQuestionTest : public NumberTopicTest {};

TEST_F(LogicQuestionTest, BlankLinesSeparateTheRuleTheFactsTheQuestionAndTheAnswer)
{
    // Persons 11, 3 and 6 are Cassandra, Sue and Crystal, and activity 3 is playing the computer.
    // Facts 1 and 0 under "or" give 1, so Crystal can.
    LogicQuestionState = {11, 3, 6, 3, 1, 0};
    PaintKept(802, true);
    const LONG ch = DefaultMetrics().ch;
    const LONG top = PaintRect.yTop / 2;
    const std::vector<JournalEntry> lines = Main("text");
    // Lines below the top for each text: rule on 0 and 1, facts on 3 and 4, question on 6, answer
    // on 8, leaving 2, 5 and 7 blank. y grows upwards, so the steps are subtracted.
    const LONG steps[] = {0, 1, 3, 4, 6, 8};
    ASSERT_EQ(lines.size(), 6u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(StartsAt(lines[i], 100, top - steps[i] * ch));
    EXPECT_EQ(lines[0].text, "If Cassandra can play the computer or Sue can play the computer");
    EXPECT_EQ(lines[1].text, "then Crystal can play the computer, otherwise Crystal can't.");
    EXPECT_EQ(lines[5].text, "Crystal can play the computer.");
}

TEST_F(LogicQuestionTest, GeneratedQuestionsHaveThreeDifferentPeopleAndTheRightAnswer)
{
    QuizzleSeed(8);
    for (int i = 0; i < 200; ++i) {
        const SHORT kind = i % 2 == 0 ? 801 : 802;
        Ask(kind, false);
        const LogicQuestionRecord q = LogicQuestionState;
        for (LONG person : {q.LogicPersonA, q.LogicPersonB, q.LogicPersonC}) {
            ASSERT_GE(person, 0);
            ASSERT_LE(person, 11);
        }
        ASSERT_NE(q.LogicPersonA, q.LogicPersonB);
        ASSERT_NE(q.LogicPersonA, q.LogicPersonC);
        ASSERT_NE(q.LogicPersonB, q.LogicPersonC);
        ASSERT_GE(q.LogicActivity, 0);
        ASSERT_LE(q.LogicActivity, 11);
        ASSERT_TRUE(q.LogicFactA == 0 || q.LogicFactA == 1);
        ASSERT_TRUE(q.LogicFactB == 0 || q.LogicFactB == 1);
        // Both facts were just checked to be 0 or 1, so the bitwise operators act as logical ones:
        // facts 1 and 0 give 0 (No) for 801 and 1 (Yes) for 802.
        const LONG expected = kind == 801 ? (q.LogicFactA & q.LogicFactB) : (q.LogicFactA | q.LogicFactB);
        ASSERT_EQ(AnswerValue.numerator, expected);
        ASSERT_EQ(TeacherTexts(), Texts{expected ? "Yes" : "No"});
    }
}

}  // namespace
