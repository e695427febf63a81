#include <gtest/gtest.h>

#include <vector>

#include "worksheet/WorksheetLayout.h"

namespace {

constexpr LONG Height = 480;
constexpr LONG Rise = 40;
constexpr LONG Gap = 7;

// One drawing call: its box in the lower area and how far it moved up in
// the higher one.
struct Call {
    RECTL box;
    LONG moved;
};

// Text lines from the bottom, a figure about the centre.
constexpr RECTL Question = {100, 60, 340, 73};
constexpr RECTL Answer = {100, 45, 140, 58};
constexpr RECTL Shape = {280, 200, 360, 320};
constexpr RECTL Label = {300, 185, 330, 198};

struct FigureAreaCase {
    const char* name;
    std::vector<Call> calls;
    LONG height;  // what the area becomes
};

class FigureAreaHeightTest : public ::testing::TestWithParam<FigureAreaCase> {};

}  // namespace

TEST_P(FigureAreaHeightTest, TheFigureComesToStandGapAboveItsText)
{
    const FigureAreaCase& c = GetParam();
    std::vector<RECTL> low, high;
    for (const Call& call : c.calls) {
        low.push_back(call.box);
        high.push_back({call.box.xLeft, call.box.yBottom + call.moved, call.box.xRight, call.box.yTop + call.moved});
    }
    EXPECT_EQ(FigureAreaHeight(low.data(), high.data(), static_cast<LONG>(low.size()), Height, Rise, Gap), c.height);
}

// The label under the shape is the figure's lowest part: 185 - 73 - 7 = 105
// to come down, twice that off the height.
INSTANTIATE_TEST_SUITE_P(
    Drawings, FigureAreaHeightTest,
    ::testing::Values(
        FigureAreaCase{"FigureFarAboveItsTextComesDown", {{Question, 0}, {Answer, 0}, {Shape, Rise}, {Label, Rise}},
                       Height - 2 * 105},
        FigureAreaCase{"ATurnedFigureRoundingAPixelStillMoves", {{Question, 0}, {Shape, Rise + 1}, {Label, Rise - 1}},
                       Height - 2 * 105},
        FigureAreaCase{"AFigureReachingIntoItsTextGoesUp", {{Question, 0}, {{280, 50, 360, 320}, Rise}},
                       Height + 2 * (73 + Gap - 50)},
        FigureAreaCase{"AlreadyAtTheGapStays", {{Question, 0}, {{280, 80, 360, 320}, Rise}}, Height},
        FigureAreaCase{"OnlyText", {{Question, 0}, {Answer, 0}}, Height},
        FigureAreaCase{"OnlyAFigure", {{Shape, Rise}, {Label, Rise}}, Height},
        FigureAreaCase{"TextOverTheFigureStays", {{{100, 400, 340, 413}, 0}, {Shape, Rise}}, Height},
        FigureAreaCase{"SomethingTiedToTheTopStays", {{Question, 0}, {Shape, Rise}, {{100, 450, 340, 463}, 2 * Rise}},
                       Height},
        FigureAreaCase{"ATinyFigureThatWouldNeedNoAreaAtAllStays",
                       {{Question, 0}, {{300, 470, 310, 478}, Rise}}, Height},
        FigureAreaCase{"NothingDrawn", {}, Height}),
    [](const auto& info) { return std::string(info.param.name); });
