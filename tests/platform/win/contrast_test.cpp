#include <gtest/gtest.h>

#include <QColor>

#include "platform/win/Contrast.h"

namespace {

struct ContrastCase {
    const char* name;
    QColor background;
    QColor text;
};

// The style's title blue under white, the red of the answers under white,
// a pale grey under black, and colours that already pass.
const ContrastCase ContrastCases[] = {
    {"TitleBlueUnderWhite", QColor("#308cc6"), QColor(Qt::white)},
    {"PaleBlueUnderWhite", QColor("#a0c8f0"), QColor(Qt::white)},
    {"GreyUnderBlack", QColor("#505050"), QColor(Qt::black)},
    {"NavyUnderWhite", QColor("#000080"), QColor(Qt::white)},
    {"YellowUnderYellow", QColor(Qt::yellow), QColor(Qt::yellow)},
};

class ContrastTest : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastTest, TheBackgroundIsShadedUntilItsTextReachesFourAndAHalfToOne)
{
    const ContrastCase& row = GetParam();
    const QColor shaded = LegibleBackground(row.background, row.text);
    EXPECT_GE(ContrastRatio(shaded, row.text), 4.5) << shaded.name().toStdString();
    if (ContrastRatio(row.background, row.text) >= 4.5) {
        EXPECT_EQ(shaded, row.background);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ContrastTest, ::testing::ValuesIn(ContrastCases),
                         [](const ::testing::TestParamInfo<ContrastCase>& info) { return std::string(info.param.name); });

TEST(ContrastRatioTest, MeasuresAsTheGuidelinesDo)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    // Pure red on white is 4.0:1, short of 4.5; #C00000 passes.
    EXPECT_NEAR(ContrastRatio(QColor("#ff0000"), Qt::white), 4.0, 0.01);
    EXPECT_GE(ContrastRatio(QColor("#c00000"), Qt::white), 4.5);
}

}  // namespace
