// A naming question offers the name of every figure of its kind, and the one
// drawn is the right choice: the teacher's line typed back is right, and every
// other name, typed or pressed, is wrong.

#include <gtest/gtest.h>

#include <string>

#include "geometry_fixture.h"

namespace {

struct NamingCase {
    const char* name;
    SHORT kind;
    int count;  // the figures of the kind
    void (*show)(LONG item);
};

const NamingCase NamingCases[] = {
    {"Angles", 601, 7, [](LONG item) { AnglesState = {item, 30, 80, 45}; }},
    {"BasicLines", 602, 6, [](LONG item) { BasicLinesState = {item, 10, 80, 60}; }},
    {"PartsOfCircle", 603, 8, [](LONG item) { CircleState = {item, 80, 30, 90}; }},
    {"Shapes", 604, 13, [](LONG item) { ShapesState = {item, 30, 60, 90}; }},
};

class NamingChoicesTest : public GeometryTest, public testing::WithParamInterface<NamingCase> {
protected:
    // The figure painted from `item` (kept inside the kind's items by the
    // drawer) must be the right choice, `drawn`.
    void Check(LONG item, int drawn)
    {
        const NamingCase& c = GetParam();
        c.show(item);
        PaintKept(c.kind, false);
        const ExpectedAnswerRecord expected = ExpectedAnswer;
        ASSERT_EQ(expected.Form, AnswerChoice) << item;
        ASSERT_EQ(expected.ChoiceCount, c.count) << item;
        EXPECT_EQ(expected.Correct, drawn) << item;
        EXPECT_EQ(CheckAnswer(expected, TeacherText().c_str()).Verdict, VerdictRight)
            << item << " teacher '" << TeacherText() << "'";
        for (int choice = 0; choice < expected.ChoiceCount; choice++) {
            const AnswerVerdict verdict = choice == drawn ? VerdictRight : VerdictWrong;
            EXPECT_EQ(CheckChoice(expected, choice).Verdict, verdict) << item << " pressed " << choice;
            const std::string typed = TypedChoice(expected, choice);
            EXPECT_EQ(CheckAnswer(expected, typed.c_str()).Verdict, verdict) << item << " typed '" << typed << "'";
        }
    }
};

TEST_P(NamingChoicesTest, EveryFigureIsTheRightChoiceAmongDistinctNames)
{
    for (LONG item = 0; item < GetParam().count; item++)
        Check(item, static_cast<int>(item));
}

// A record set out of range is drawn as the nearest figure; that figure is
// the one expected, so the picture and the answer never disagree.
TEST_P(NamingChoicesTest, AnItemOutOfRangeExpectsTheFigureDrawn)
{
    Check(-5, 0);
    Check(GetParam().count + 3, GetParam().count - 1);
}

TEST_P(NamingChoicesTest, TheChoicesStandInTheOrderOfTheItems)
{
    const NamingCase& c = GetParam();
    c.show(0);
    PaintKept(c.kind, false);
    const ExpectedAnswerRecord first = ExpectedAnswer;
    for (LONG item = 1; item < c.count; item++) {
        c.show(item);
        PaintKept(c.kind, true);
        for (int choice = 0; choice < c.count; choice++)
            EXPECT_STREQ(ExpectedAnswer.Choices[choice], first.Choices[choice]) << item << " choice " << choice;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NamingChoicesTest, testing::ValuesIn(NamingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
