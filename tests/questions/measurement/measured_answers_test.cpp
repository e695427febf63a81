// An area, perimeter or conversion question expects the number it shows,
// with its unit or without: the teacher's line typed back is right, the unit
// may be written out, a wrong unit is a matter of form and a wrong number
// is wrong.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measurement_fixture.h"

namespace {

using Typed = std::vector<std::string>;

struct MeasuredCase {
    const char* name;
    SHORT kind;
    void (*set)();
    Typed right;
    Typed form;   // the right number with a unit the question does not take
    Typed wrong;
};

const MeasuredCase MeasuredCases[] = {
    {"RectangleAreaInSquareDecametres", 203, [] { RectangleAreaState = {2, 50, 360, 30}; },
     {"1500dam\xC2\xB2", "1500 square decameters", "1500 sq dekametres", "1,500 dam^2", "1500"},
     {"1500 m\xC2\xB2", "1500 dam"},
     {"1501 dam\xC2\xB2", "150 dam\xC2\xB2"}},
    {"SquareAreaInSquareKilometres", 204, [] { SquareAreaState = {0, 40, 360}; },
     {"1600km\xC2\xB2", "1600 km^2", "1600 sq km", "1600 kilometers squared"},
     {"1600 km", "1600 hm\xC2\xB2"},
     {"160 km\xC2\xB2"}},
    {"CircleAreaKeepsItsTwoDecimals", 201, [] { CircleAreaState = {1, 40, 0}; },
     {"5024.00hm\xC2\xB2", "5024 hm\xC2\xB2", "5024.0 square hectometers"},
     {"5024.00 km\xC2\xB2"},
     {"5024.01 hm\xC2\xB2", "502.4"}},
    {"CirclePerimeterAsTheTeacherAndTheAnswerShowIt", 1101, [] { CirclePerimeterState = {1, 40, 0}; },
     {"251.20hm", "251.2hm", "251.2 hectometres"},
     {"251.2 km", "251.2 hm\xC2\xB2"},
     {"251.3hm", "2512"}},
    {"CirclePerimeterFromTheDiameter", 1101, [] { CirclePerimeterState = {0, 45, 0}; },
     {"282.6km", "282.60 kilometers"},
     {"282.6 hm"},
     {"141.3km"}},
    {"RectanglePerimeterInMetres", 1103, [] { RectanglePerimeterState = {3, 50, 360, 30}; },
     {"160m", "160 meters", "160 metres"},
     {"160 m\xC2\xB2", "160 cm"},
     {"80m"}},
    {"SquarePerimeterInHectometres", 1104, [] { SquarePerimeterState = {1, 40, 360}; },
     {"160hm", "160 hectometer"},
     {"160 km"},
     {"40hm"}},
    {"KilometresToMetres", 901, [] { MetricLengthState = {0, 3}; MetricAmount = 32.767; },
     {"32767m", "32,767.0 m", "32767 meters"},
     {"32767 km"},
     {"32.767m"}},
    {"LitresToCentilitres", 902, [] { MetricVolumeState = {3, 5}; MetricAmount = 1.5; },
     {"150cL", "150 cl", "150 centilitres"},
     {"150 L"},
     {"15 cL"}},
    {"CentigramsToGramsWithoutAnExponent", 903, [] { MetricMassState = {5, 3}; MetricAmount = 0.001; },
     {"0.00001g", "0.00001 grams"},
     {"0.00001 kg"},
     {"0.0001g", "1e-05g"}},
};

class MeasuredAnswerTest : public MeasurementTest, public testing::WithParamInterface<MeasuredCase> {};

TEST_P(MeasuredAnswerTest, TakesTheShownNumberWithItsUnit)
{
    const MeasuredCase& c = GetParam();
    c.set();
    Show(c.kind, false);
    const ExpectedAnswerRecord expected = ExpectedAnswer;
    EXPECT_EQ(CheckAnswer(expected, TeacherText().c_str()).Verdict, VerdictRight) << TeacherText();
    for (const std::string& typed : c.right)
        EXPECT_EQ(CheckAnswer(expected, typed.c_str()).Verdict, VerdictRight) << typed;
    for (const std::string& typed : c.form)
        EXPECT_EQ(CheckAnswer(expected, typed.c_str()).Verdict, VerdictForm) << typed;
    for (const std::string& typed : c.wrong)
        EXPECT_EQ(CheckAnswer(expected, typed.c_str()).Verdict, VerdictWrong) << typed;

    // Showing the answer changes nothing of what is expected.
    Show(c.kind, true);
    char before[128];
    char after[128];
    FormatExpectedAnswer(expected, before, sizeof(before));
    FormatExpectedAnswer(ExpectedAnswer, after, sizeof(after));
    EXPECT_STREQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeasuredAnswerTest, testing::ValuesIn(MeasuredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// New questions of every measurement kind, the triangles and parallelograms
// among them, whose lengths the drawer works out from the figure: the
// teacher's line, typed back, is the expected answer.
class MeasuredQuestionTest : public MeasurementTest, public testing::WithParamInterface<SHORT> {};

TEST_P(MeasuredQuestionTest, TheTeachersLineIsTheExpectedAnswer)
{
    for (uint32_t seed : {1u, 2u, 3u, 21u}) {
        QuizzleSeed(seed);
        Ask(GetParam(), false);
        const std::string teacher = TeacherText();
        EXPECT_EQ(CheckAnswer(ExpectedAnswer, teacher.c_str()).Verdict, VerdictRight)
            << "seed " << seed << " teacher '" << teacher << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeasuredQuestionTest,
                         testing::Values(201, 202, 203, 204, 205, 1101, 1102, 1103, 1104, 1105, 901, 902, 903),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

}  // namespace
