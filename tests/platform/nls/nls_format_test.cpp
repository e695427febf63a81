/*
 * Checks the comparison that decides whether a translated format string may stand in for its
 * source. A table of text pairs goes through SameConversions, which must accept a pair only if the
 * translation reads the same arguments as the source, in whatever order. A separate test looks at
 * the argument list that FormatArguments draws from one string.
 */
#include <gtest/gtest.h>

#include "platform/nls/NlsFormat.h"

namespace {

struct ConversionCase {
    const char* name;
    const char* source;
    const char* translation;
    // Handed on as the third argument. With true, "%n" stands for the count and a translation may
    // leave it out; with false, "%n" is refused even when both texts have it.
    bool plural;
    bool same;
};

// "In %2$s gibt es %1$s schon." reads two strings, as "%s already exists in %s." does, so it
// passes. "%2$s" alone for "%s and %s" leaves argument 1 without a type and fails.
const ConversionCase ConversionCases[] = {
    {"PlainWords", "Cancel", "Abbrechen", false, true},
    {"SameOrder", "Cannot open %s: %s.", "%s kann nicht geöffnet werden: %s.", false, true},
    {"Reordered", "%s already exists in %s.", "In %2$s gibt es %1$s schon.", false, true},
    {"ReorderedNumbers", "%ld of %s", "%2$s: %1$ld", false, true},
    {"PercentSign", "%ld%%", "%ld %%", false, true},
    {"WidthAndPrecision", "%5.1f m", "%5.1f m", false, true},
    {"StarWidth", "%.*s-progress.csv", "%.*s-fortschritt.csv", false, true},
    {"OneDropped", "Cannot open %s: %s.", "%s kann nicht geöffnet werden.", false, false},
    {"OneAdded", "Save changes to %s?", "%s %s speichern?", false, false},
    {"TypeChanged", "%ld questions", "%s Fragen", false, false},
    {"LengthChanged", "%ld questions", "%d Fragen", false, false},
    {"WriteThroughN", "Right!", "Richtig!%n", false, false},
    {"LonePercent", "Shown", "100 %", false, false},
    {"PositionSkipsOne", "%s and %s", "%2$s", false, false},
    {"PositionsRepeated", "%s of %s", "%1$s %1$s", false, false},
    {"PositionBeyondSource", "%s", "%2$s", false, false},
    {"PositionsMixedWithPlain", "%s of %s", "%2$s %s", false, false},
    {"PositionOfOneRepeated", "%s", "%1$s, %1$s", false, true},
    {"TwoTypesAtOnePosition", "%d and %s", "%1$d %1$s %2$s", false, false},
    {"PluralCount", "%n questions", "%n Fragen", true, true},
    {"PluralCountDropped", "%n questions", "Fragen", true, true},
    {"PluralWithName", "%n questions for %s", "%s: %n Fragen", true, true},
    {"PluralCountOutsidePlural", "%n questions", "%n Fragen", false, false},
    {"ConversionNotKnown", "%d", "%k", false, false},
    {"LengthOnString", "%s", "%ls", false, false},
    {"PercentAtTheEnd", "%d", "%d%", false, false},
    {"NoFormatKeepsItsLonePercent", " = what whole %?", " = quel entier %?", false, true},
    {"NoFormatGainsNoConversion", " = what whole %?", " = %s %?", false, false},
    {"NoFormatGainsNoWrite", " = what whole %?", " = %n %?", false, false},
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, TranslationReadsTheSourcesArguments)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(SameConversions(c.source, c.translation, c.plural), c.same) << c.source << " / " << c.translation;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionTest, ::testing::ValuesIn(ConversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A "*" takes an argument of its own, so "%*d" yields "*" and then "d". Flags, width and precision
// written as digits read nothing, so "%-8.3lf" leaves only "lf".
TEST(FormatArguments, StarWidthReadsAnIntBeforeTheValue)
{
    const auto arguments = FormatArguments("%*d and %-8.3lf");
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, (std::vector<std::string>{"*", "d", "lf"}));
}

}  // namespace
