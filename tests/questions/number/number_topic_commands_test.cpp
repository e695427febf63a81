#include <gtest/gtest.h>

#include <string>

#include "questions/number/number_topic_fixture.h"

namespace {

class NumberTopicCommandTest : public NumberTopicTest, public testing::WithParamInterface<SHORT> {};

// With only this kind enabled, "Next Question" asks in black with the answer
// in the teacher window, and "Answer" adds it in red to the same question.
TEST_P(NumberTopicCommandTest, NextQuestionAsksAndAnswerAddsTheRedAnswer)
{
    Ask(GetParam(), false);
    EXPECT_EQ(CurrentKind, GetParam());
    const Texts question = TextsIn("CLR_BLACK");
    EXPECT_FALSE(question.empty());
    EXPECT_TRUE(TextsIn("CLR_RED").empty());
    const Texts teacher = TeacherTexts();
    EXPECT_FALSE(teacher.empty());

    Command(26);
    Paint();
    EXPECT_FALSE(TextsIn("CLR_RED").empty());
    EXPECT_EQ(TeacherTexts(), teacher);
    if (GetParam() < 1001 || GetParam() > 1005) {
        EXPECT_EQ(TextsIn("CLR_BLACK"), question);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NumberTopicCommandTest,
                         testing::Values(401, 402, 403, 404, 1001, 1002, 1003, 1004, 1005, 301, 302, 801, 802),
                         [](const testing::TestParamInfo<SHORT>& info) { return "Kind" + std::to_string(info.param); });

}  // namespace
