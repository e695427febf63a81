/*
 * Asks forty seeded questions of each geometry kind and checks that painting again repeats the
 * recorded drawing, and that showing the answer adds red text without changing the figure or the
 * teacher's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry_fixture.h"

namespace {

class RepaintTest : public GeometryTest, public testing::WithParamInterface<SHORT> {};

TEST_P(RepaintTest, RepaintsDrawTheSameFigureAndAnswerAddsOnlyItsTexts)
{
    const SHORT kind = GetParam();
    QuizzleSeed(uint32_t(kind));
    for (int question = 0; question < 40; question++) {
        Ask(kind, false);
        // Fatal, because the comparisons below make sense only while the same question stays in
        // place.
        ASSERT_EQ(NewQuestion, 0u);
        const std::vector<std::string> first = Drawing(journal);
        const std::string teacher = TeacherText();
        ASSERT_FALSE(first.empty());

        Paint();
        EXPECT_EQ(Drawing(journal), first) << question;

        // The command needs its own Paint afterwards, since the red answer is looked for in the
        // recorded drawing.
        Command(26);
        Paint();
        EXPECT_EQ(Drawing(journal, false), first) << question;
        EXPECT_FALSE(Main("text", "CLR_RED").empty()) << question;
        EXPECT_EQ(TeacherText(), teacher) << question;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RepaintTest, testing::Values(601, 602, 603, 604),
                         [](const testing::TestParamInfo<SHORT>& info) {
                             std::string name = "Kind";
                             name += std::to_string(info.param);
                             return name;
                         });

}  // namespace
