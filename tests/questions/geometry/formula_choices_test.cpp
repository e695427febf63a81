// A formula question offers four different formulas of its family, the
// kind's own among them, in an order that its question decides.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "geometry_fixture.h"

namespace {

using TextSet = std::set<std::string>;

TextSet ChoicesOf(const ExpectedAnswerRecord& expected)
{
    TextSet texts;
    for (int i = 0; i < expected.ChoiceCount; i++)
        texts.insert(expected.Choices[i]);
    return texts;
}

struct FamilyCase {
    const char* name;
    SHORT kind;
    TextSet choices;
};

const FamilyCase FamilyCases[] = {
    {"AreaOfRectangle", 3201, {"l x w", "L x L", "πr²", "(b x h) / 2"}},
    {"AreaOfParallelogramGoesRoundToTheFirst", 3205, {"b x h", "l x w", "L x L", "πr²"}},
    {"PerimeterOfTriangleSkipsTheSameText", 3304, {"sum of sides", "(l + w) x 2", "l * 4", "2πr"}},
    {"PerimeterOfParallelogramSkipsTheSameText", 3305, {"sum of sides", "(l + w) x 2", "l * 4", "2πr"}},
    {"VolumeOfSphere", 3401, {"(4/3)πr^3", "πr²h", "(½bh)H", "lwh"}},
    {"VolumeOfConeGoesRoundToTheFirst", 3408, {"(1/3)πr²h", "(4/3)πr^3", "πr²h", "(½bh)H"}},
    {"SurfaceOfCylinderGoesRoundToTheFirst",
     3506,
     {"(2 x πr²) + (πd x h)", "l² * 6", "sum of the areas of the 6 faces",
      "sum of the areas of the 5 faces"}},
};

class FormulaFamilyTest : public GeometryTest, public testing::WithParamInterface<FamilyCase> {};

TEST_P(FormulaFamilyTest, OffersTheNextDifferentFormulasOfTheFamily)
{
    const FamilyCase& c = GetParam();
    QuizzleSeed(7);
    Ask(c.kind, false);
    ASSERT_EQ(ExpectedAnswer.Form, AnswerChoice);
    EXPECT_EQ(ExpectedAnswer.ChoiceCount, 4);
    EXPECT_EQ(ChoicesOf(ExpectedAnswer), c.choices);
}

INSTANTIATE_TEST_SUITE_P(Families, FormulaFamilyTest, testing::ValuesIn(FamilyCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<SHORT> FormulaKinds()
{
    std::vector<SHORT> kinds;
    for (SHORT first : {3201, 3301, 3401, 3501}) {
        const SHORT last = first == 3401 ? 3408 : first == 3501 ? 3506 : 3205;
        for (SHORT kind = first; kind <= last; kind++)
            kinds.push_back(kind);
    }
    return kinds;
}

class FormulaChoicesTest : public GeometryTest, public testing::WithParamInterface<SHORT> {};

// The teacher's formula typed back is right; each other choice, typed or
// pressed, is wrong, so the four read as four different answers.
TEST_P(FormulaChoicesTest, TheTeachersFormulaIsTheOneRightChoice)
{
    for (uint32_t seed : {1u, 4u}) {
        QuizzleSeed(seed);
        Ask(GetParam(), false);
        const ExpectedAnswerRecord expected = ExpectedAnswer;
        ASSERT_EQ(expected.ChoiceCount, 4) << seed;
        EXPECT_EQ(CheckAnswer(expected, TeacherText().c_str()).Verdict, VerdictRight)
            << seed << " teacher '" << TeacherText() << "'";
        for (int choice = 0; choice < expected.ChoiceCount; choice++) {
            const AnswerVerdict verdict = choice == expected.Correct ? VerdictRight : VerdictWrong;
            EXPECT_EQ(CheckChoice(expected, choice).Verdict, verdict) << seed << " pressed " << choice;
            const std::string typed = TypedChoice(expected, choice);
            EXPECT_EQ(CheckAnswer(expected, typed.c_str()).Verdict, verdict) << seed << " typed '" << typed << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormulaChoicesTest, testing::ValuesIn(FormulaKinds()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

// The same question offers the same order on every paint, and the same
// stream gives the same order again; other questions give other orders, so
// the right formula is not always in the same place.
TEST_F(GeometryTest, TheOrderOfTheFormulasFollowsTheQuestion)
{
    std::set<int> places;
    for (uint32_t seed = 1; seed <= 8; seed++) {
        QuizzleSeed(seed);
        Ask(3202, false);
        const ExpectedAnswerRecord asked = ExpectedAnswer;
        places.insert(asked.Correct);
        Command(26);
        Paint();
        for (int i = 0; i < 4; i++)
            EXPECT_STREQ(ExpectedAnswer.Choices[i], asked.Choices[i]) << seed << " after Answer";
        QuizzleSeed(seed);
        Ask(3202, false);
        for (int i = 0; i < 4; i++)
            EXPECT_STREQ(ExpectedAnswer.Choices[i], asked.Choices[i]) << seed << " asked again";
    }
    EXPECT_GT(places.size(), 1u);
}

}  // namespace
