#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "support/ProgramFixture.h"

namespace {

// The relative luminance of a 0xRRGGBB colour and the contrast of two, as
// the accessibility guidelines for the web define them.
double Luminance(LONG rgb)
{
    const auto channel = [](LONG value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double Contrast(LONG a, LONG b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text a child reads needs 4.5 : 1 against the white, a line or a shape
// that the question depends on 3 : 1.
constexpr double TextContrast = 4.5;
constexpr double GraphicContrast = 3.0;

// Enough seeds to meet every turn of the squares and rectangles and every
// item of the naming kinds.
constexpr uint32_t SeedCount = 24;

LONG ColourValue(const std::string& name)
{
    static const std::map<std::string, LONG> indices = {
        {"CLR_BLACK", CLR_BLACK},       {"CLR_BLUE", CLR_BLUE},         {"CLR_RED", CLR_RED},
        {"CLR_GREEN", CLR_GREEN},       {"CLR_DARKGREEN", CLR_DARKGREEN}, {"CLR_DARKGRAY", CLR_DARKGRAY},
        {"CLR_WHITE", CLR_WHITE},       {"CLR_NEUTRAL", CLR_NEUTRAL},   {"CLR_DARKBLUE", CLR_DARKBLUE},
        {"CLR_DARKRED", CLR_DARKRED},
    };
    const auto found = indices.find(name);
    return found == indices.end() ? GPI_ALTERROR : GpiQueryRGBColor(MainPS, 0, found->second);
}

}  // namespace

TEST_F(ProgramTest, TheColoursOfTheDrawersStandOutFromTheBackground)
{
    const LONG white = GpiQueryRGBColor(MainPS, 0, CLR_WHITE);
    ASSERT_EQ(white, 0xFFFFFF);
    for (const QuestionKind& kind : QuestionKinds) {
        for (uint32_t seed = 1; seed <= SeedCount; seed += 8) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind.kind << " seed " << seed);
            QuizzleSeed(seed);
            Ask(kind.kind, true);
            for (const JournalEntry& entry : journal.entries) {
                if (entry.ps != "main" || entry.op == "fillrect" || entry.lineType == LINETYPE_INVISIBLE)
                    continue;
                const LONG rgb = ColourValue(entry.color);
                ASSERT_NE(rgb, GPI_ALTERROR) << entry.color;
                EXPECT_GE(Contrast(rgb, white), entry.op == "text" ? TextContrast : GraphicContrast)
                    << entry.op << " " << entry.text << " in " << entry.color;
            }
        }
    }
}

// With high contrast on, from the Options menu or because the desktop's
// theme asks for it, every line and text of every kind reaches 7 : 1 against
// the background, which is the high-contrast one (white on black unless the
// desktop's theme is black on white).
struct ContrastCase {
    const char* name;
    const char* desktopTheme;  // GTK_THEME; nullptr: none, the menu switches it on
    LONG background;
};

const ContrastCase ContrastCases[] = {
    {"FromTheOptionsMenu", nullptr, 0x000000},
    {"AsTheDesktopsHighContrastThemeAsks", "HighContrast", 0xFFFFFF},
    {"AsTheDesktopsInverseThemeAsks", "HighContrastInverse:dark", 0x000000},
};

class HighContrastTest : public ProgramTest, public ::testing::WithParamInterface<ContrastCase> {
protected:
    void SetUp() override
    {
        if (GetParam().desktopTheme)
            setenv("GTK_THEME", GetParam().desktopTheme, 1);
        else
            unsetenv("GTK_THEME");
        ProgramTest::SetUp();
    }
};

TEST_P(HighContrastTest, EveryColourOfEveryKindReachesSevenToOne)
{
    if (!GetParam().desktopTheme) {
        ASSERT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_HIGHCONTRAST), FALSE);
        Command(CmdHighContrast);
    }
    ASSERT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_HIGHCONTRAST), TRUE);
    const LONG background = GpiQueryRGBColor(MainPS, 0, CLR_BACKGROUND);
    EXPECT_EQ(background, GetParam().background);
    // The question area and the teacher window are cleared to it.
    EXPECT_EQ(GpiQueryRGBColor(MainPS, 0, CLR_WHITE), background);
    EXPECT_EQ(GpiQueryRGBColor(TeacherPS, 0, CLR_WHITE), background);
    for (const QuestionKind& kind : QuestionKinds) {
        for (uint32_t seed = 1; seed <= SeedCount; seed += 8) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind.kind << " seed " << seed);
            QuizzleSeed(seed);
            Ask(kind.kind, true);
            for (const JournalEntry& entry : journal.entries) {
                if (entry.op == "fillrect" || entry.lineType == LINETYPE_INVISIBLE)
                    continue;
                const LONG rgb = ColourValue(entry.color);
                ASSERT_NE(rgb, GPI_ALTERROR) << entry.color;
                EXPECT_GE(Contrast(rgb, background), 7.0) << entry.ps << " " << entry.op << " " << entry.text
                                                          << " in " << entry.color;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, HighContrastTest, ::testing::ValuesIn(ContrastCases),
                         [](const ::testing::TestParamInfo<ContrastCase>& info) { return std::string(info.param.name); });

// A label turned with its figure past a quarter turn reads upside down or
// from the left ("86m" read as "98"): every text stands within a quarter
// turn of upright, reading from the bottom or from the right.
TEST_F(ProgramTest, NoTextIsTurnedPastAQuarterTurn)
{
    for (const QuestionKind& kind : QuestionKinds) {
        for (uint32_t seed = 1; seed <= SeedCount; seed++) {
            SCOPED_TRACE(::testing::Message() << "kind " << kind.kind << " seed " << seed);
            QuizzleSeed(seed);
            Ask(kind.kind, true);
            for (const JournalEntry& entry : Main("text")) {
                const double angle = std::remainder(entry.angle, 360);
                EXPECT_TRUE(angle > -90 + 1e-6 && angle <= 90 + 1e-6) << entry.text << " at " << entry.angle;
            }
        }
    }
}
