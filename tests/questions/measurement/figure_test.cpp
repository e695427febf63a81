/*
 * Checks what the random draw may put into rectangle and square questions, and that repainting a
 * figure question does not change it. The draw tests fix the seed, ask hundreds of questions and
 * look at the global state records after each. The repaint test compares the journals of
 * successive paints instead, so it covers the figures of both the area and the perimeter kinds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "figure_support.h"

namespace {

class RectangleDrawTest : public MeasurementTest, public testing::WithParamInterface<SHORT> {};

TEST_P(RectangleDrawTest, SidesAlwaysDifferByTwentySoItNeverLooksSquare)
{
    const SHORT kind = GetParam();
    // Has to be a reference: Ask rewrites the global record, and a copy would keep showing the
    // values from before the first question.
    const RectangleFigureRecord& r = kind == 203 ? RectangleAreaState : RectanglePerimeterState;
    QuizzleSeed(99);
    for (int question = 0; question < 300; question++) {
        Ask(kind, false);
        EXPECT_GE(std::abs(r.Length - r.Width), 20) << r.Length << " " << r.Width;
        EXPECT_GE(r.Length, 25);
        EXPECT_LE(r.Length, 100);
        EXPECT_GE(r.Width, 25);
        EXPECT_LE(r.Width, 100);
        EXPECT_TRUE(r.Rotation == 270 || r.Rotation == 360) << r.Rotation;
        EXPECT_GE(r.Unit, 0);
        EXPECT_LE(r.Unit, 4);
        // Kind 203 asks for the area and 1103 for the perimeter: sides of 50 and 30 give 1500 for
        // the one and 160 for the other.
        const LONG expected = kind == 203 ? r.Length * r.Width : 2 * (r.Length + r.Width);
        EXPECT_EQ(AnswerValue.whole, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RectangleDrawTest, testing::Values(203, 1103),
                         [](const testing::TestParamInfo<SHORT>& info) { return std::to_string(info.param); });

TEST_F(MeasurementTest, AreaSquaresTurnHalfwayMostOften)
{
    std::map<LONG, int> turns;
    QuizzleSeed(5);
    for (int question = 0; question < 900; question++) {
        Ask(204, false);
        turns[SquareAreaState.Rotation]++;
        EXPECT_LE(SquareAreaState.Unit, 4);
    }
    // Counted before the lookups below, because operator[] adds a missing turn with the count 0.
    EXPECT_EQ(turns.size(), 3u);
    EXPECT_GT(turns[180], turns[270]);
    EXPECT_GT(turns[270], turns[360]);
}

TEST_F(MeasurementTest, PerimeterSquaresAreOnlyInKilometresOrHectometres)
{
    std::map<LONG, int> units;
    std::map<LONG, int> turns;
    QuizzleSeed(6);
    for (int question = 0; question < 300; question++) {
        Ask(1104, false);
        units[SquarePerimeterState.Unit]++;
        turns[SquarePerimeterState.Rotation]++;
    }
    EXPECT_EQ(units.size(), 2u);
    // Together with the size of 2 this means that exactly the units 0 and 1 were drawn.
    EXPECT_EQ(units.count(0) + units.count(1), 2u);
    EXPECT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns.count(180) + turns.count(270) + turns.count(360), 3u);
}

// What a paint drew, but for red and blue texts.
std::vector<std::string> WithoutAnswer(const pmtest::Journal& journal)
{
    std::vector<std::string> drawn;
    for (const JournalEntry& e : journal.entries) {
        // Skips texts alone; blue outlines of the figure stay in the comparison.
        if (e.op == "text" && (e.color == "CLR_RED" || e.color == "CLR_BLUE"))
            continue;
        std::ostringstream line;
        // Window, operation, colour, text and points go into one string, so a line that moves or
        // changes colour counts as a difference.
        line << e.ps << " " << e.op << " " << e.color << " " << e.text;
        for (const POINTL& p : e.points)
            line << " " << p.x << "," << p.y;
        drawn.push_back(line.str());
    }
    return drawn;
}

class FigureRepaintTest : public MeasurementTest, public testing::WithParamInterface<SHORT> {};

// Follows a question through three paints: asked, answered and painted again. The answer may add
// red and blue texts but must leave figure, labels and the teacher's line where they were.
TEST_P(FigureRepaintTest, AnswerAddsOnlyRedAndBlueTextsAndRepaintsRepeat)
{
    const SHORT kind = GetParam();
    for (int question = 0; question < 10; question++) {
        Ask(kind, false);
        EXPECT_TRUE(Main("text", "CLR_RED").empty());
        const std::vector<std::string> asked = WithoutAnswer(journal);
        // The command followed by a paint brings up the answer to the question already asked,
        // without a new Ask.
        Command(26);
        Paint();
        EXPECT_FALSE(Main("text", "CLR_RED").empty());
        EXPECT_FALSE(Main("text", "CLR_BLUE").empty());
        EXPECT_EQ(WithoutAnswer(journal), asked);
        const std::vector<std::string> answered = TextsOf(Main("text"));
        Paint();
        EXPECT_EQ(TextsOf(Main("text")), answered);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FigureRepaintTest,
                         testing::Values(201, 202, 203, 204, 205, 1101, 1102, 1103, 1104, 1105),
                         [](const testing::TestParamInfo<SHORT>& info) { return std::to_string(info.param); });

}  // namespace
