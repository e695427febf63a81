/*
 * Checks the metric conversion questions for length (901), volume (902) and mass (903). Fixed
 * cases write a unit pair and MetricAmount, call Show and compare the question, answer and
 * relating line exactly; the sweep lets Ask draw the questions and recomputes each answer from the
 * unit tables. Units are indices into those tables, running from kilo at 0 over the base unit at 3
 * to centi at 5. MetricAmount is shared by the three kinds, while each kind has its own unit
 * record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "measurement_fixture.h"

namespace {

// One conversion with the texts it must show. The relation starts from one base unit whichever way
// the conversion goes, so centimetres to metres still reads "1meter = 100centimeter".
struct MetricCase {
    const char* name;
    SHORT kind;
    int draw;  // the random draw the amount comes from: amount = draw / 1000
    LONG from;
    LONG to;
    const char* question;
    const char* answer;  // red, and the teacher line
    const char* relation;
};

// The draws include both ends of the range, 0 and 32767, and amounts so small that default number
// formatting would switch to an exponent. Draw 4 from unit 5 to unit 3 is 0.004cm, divided by 100
// gives 0.00004m, where "4e-05m" would be wrong.
const MetricCase MetricCases[] = {
    {"ZeroIsZeroInEitherUnit", 901, 0, 0, 3, "0km = ?m", "0m", "1meter = 0.001kilometer"},
    {"LargestKilometresAreWholeMetres", 901, 32767, 0, 3, "32.767km = ?m", "32767m", "1meter = 0.001kilometer"},
    {"LargestMetresToDecametres", 901, 32767, 3, 2, "32.767m = ?dam", "3.2767dam", "1meter = 0.1decameter"},
    {"CentimetresToMetresWithoutResidue", 901, 12345, 5, 3, "12.345cm = ?m", "0.12345m", "1meter = 100centimeter"},
    {"DecimetresToMetres", 901, 7250, 4, 3, "7.25dm = ?m", "0.725m", "1meter = 10decimeter"},
    {"MetresToDecimetres", 901, 7250, 3, 4, "7.25m = ?dm", "72.5dm", "1meter = 10decimeter"},
    {"FourThousandthsOfACentimetreNeedNoExponent", 901, 4, 5, 3, "0.004cm = ?m", "0.00004m",
     "1meter = 100centimeter"},
    {"SmallestCentimetresNeedNoExponent", 901, 1, 5, 3, "0.001cm = ?m", "0.00001m", "1meter = 100centimeter"},
    {"SmallestMetresToKilometresNeedNoExponent", 901, 1, 3, 0, "0.001m = ?km", "0.000001km",
     "1meter = 0.001kilometer"},
    {"SmallMetresToKilometresKeepTheirDigits", 901, 12345, 3, 0, "12.345m = ?km", "0.012345km",
     "1meter = 0.001kilometer"},
    {"HectogramsToGrams", 903, 16692, 1, 3, "16.692hg = ?g", "1669.2g", "1gram = 0.01hectogram"},
    {"GramsToCentigrams", 903, 500, 3, 5, "0.5g = ?cg", "50cg", "1gram = 100centigram"},
    {"DecilitresToLitres", 902, 30052, 4, 3, "30.052dL = ?L", "3.0052L", "1Liter = 10deciLiter"},
    {"LitresToKilolitres", 902, 1234, 3, 0, "1.234L = ?kL", "0.001234kL", "1Liter = 0.001kiloLiter"},
    {"DecalitresToLitres", 902, 1, 2, 3, "0.001daL = ?L", "0.01L", "1Liter = 0.1decaLiter"},
};

// Returns a reference, so callers can assign through it as well as read. Any kind other than 901
// and 902 gets the mass record.
MetricRecord& StateOf(SHORT kind)
{
    return kind == 901 ? MetricLengthState : kind == 902 ? MetricVolumeState : MetricMassState;
}

class MetricCaseTest : public MeasurementTest, public testing::WithParamInterface<MetricCase> {};

TEST_P(MetricCaseTest, AsksAndAnswersInPlainDecimals)
{
    const MetricCase& c = GetParam();
    // Unit pair and amount are both set before Show, which keeps them because it asks for no new
    // question.
    StateOf(c.kind) = {c.from, c.to};
    MetricAmount = c.draw / 1000.0;

    Show(c.kind, false);
    EXPECT_EQ(Texts("CLR_BLACK"), std::vector<std::string>{c.question});
    EXPECT_TRUE(Texts("CLR_RED").empty());
    EXPECT_TRUE(Texts("CLR_BLUE").empty());
    EXPECT_EQ(TeacherText(), c.answer);

    Show(c.kind, true);
    const std::string question = c.question;
    // Once the answer is shown, the black text stops before the question mark: "7.25dm = ?m"
    // becomes "7.25dm = ", and the red "0.725m" takes the place of the rest.
    EXPECT_EQ(Texts("CLR_BLACK"), std::vector<std::string>{question.substr(0, question.find('?'))});
    EXPECT_EQ(Texts("CLR_RED"), std::vector<std::string>{c.answer});
    EXPECT_EQ(Texts("CLR_BLUE"), std::vector<std::string>{c.relation});
    EXPECT_EQ(TeacherText(), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, MetricCaseTest, testing::ValuesIn(MetricCases),
                         [](const testing::TestParamInfo<MetricCase>& info) { return std::string(info.param.name); });

// The unit after the amount on the relating line takes the number its
// language gives that amount: French keeps the singular below 2, German and
// Spanish only after exactly 1, English (the first case) always.
struct RelationLanguageCase {
    const char* name;
    const char* language;
    LONG to;
    const char* relation;
};

// The base unit is metre, so unit 1 gives the amount 0,01 and unit 5 gives 100. The 0,01 separates
// the rules: French keeps "hectomètre" while Spanish already writes "hectómetros". In German the
// word is the same in both numbers.
const RelationLanguageCase RelationLanguageCases[] = {
    {"EnglishKeepsTheSingular", "en", 5, "1meter = 100centimeter"},
    {"FrenchSingularBelowTwo", "fr", 1, "1 mètre = 0,01 hectomètre"},
    {"FrenchPluralFromTwo", "fr", 5, "1 mètre = 100 centimètres"},
    {"SpanishPluralBelowOne", "es", 1, "1 metro = 0,01 hectómetros"},
    {"SpanishPluralAboveOne", "es", 5, "1 metro = 100 centímetros"},
    {"GermanNamesTheAmount", "de", 1, "1 Meter = 0,01 Hektometer"},
};

class RelationLanguageTest : public MeasurementTest, public testing::WithParamInterface<RelationLanguageCase> {
protected:
    void TearDown() override
    {
        // Puts English back before the program is taken down, so that later tests which compare
        // English texts are not affected.
        WinNlsSetLanguage("en");
        MeasurementTest::TearDown();
    }
};

TEST_P(RelationLanguageTest, TheUnitTakesTheLanguagesNumber)
{
    // Stops the case if the language cannot be set, since the comparison below would then say
    // nothing about its grammar.
    ASSERT_TRUE(WinNlsSetLanguage(GetParam().language));
    MetricLengthState = {3, GetParam().to};
    // The amount asked about does not enter the relating line, whose number comes from the two
    // units.
    MetricAmount = 1;
    Show(901, true);
    EXPECT_EQ(Texts("CLR_BLUE"), std::vector<std::string>{GetParam().relation});
}

INSTANTIATE_TEST_SUITE_P(Languages, RelationLanguageTest, testing::ValuesIn(RelationLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasurementTest, MetricAnswerFollowsTheAmountInTheLargeFont)
{
    // Wide enough that the whole line is drawn at its own size.
    SizeClient(1024, 768);
    MetricLengthState = {0, 3};
    MetricAmount = 12.345;
    Show(901, true);
    // Taken after the paint to get the large font's line height for the row check below; Show has
    // already set cy.
    TakeLargeFont();
    const std::vector<JournalEntry> black = Main("text", "CLR_BLACK");
    const std::vector<JournalEntry> red = Main("text", "CLR_RED");
    const std::vector<JournalEntry> blue = Main("text", "CLR_BLUE");
    ASSERT_EQ(black.size(), 1u);
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(StartX(black[0]), 15);
    EXPECT_EQ(BaseY(black[0]), cy);
    // The answer continues the black line, so it must begin exactly where that text ends and share
    // its baseline.
    EXPECT_EQ(StartX(red[0]), EndX(black[0]));
    EXPECT_EQ(BaseY(red[0]), cy);
    EXPECT_EQ(StartX(blue[0]), 15);
    EXPECT_EQ(BaseY(blue[0]), cy - ch);
    EXPECT_NE(black[0].font.find("Bold"), std::string::npos) << black[0].font;
    // AnswerReal holds the converted number itself: 12.345 km times 1000.
    EXPECT_DOUBLE_EQ(AnswerReal, 12345.0);
}

// The number a text starts with and the unit after it.
struct Amount {
    double value;
    std::string unit;
};

// Splits a text where its leading number ends: "12.345cm = " gives 12.345 and "cm = ". A text
// without a leading number gives 0 and the whole text as unit. An exponent would be read as part
// of the number, so callers have to look for one themselves.
Amount ParseAmount(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return {value, std::string(end)};
}

class MetricSweepTest : public MeasurementTest, public testing::WithParamInterface<SHORT> {};

// Draws 300 questions with their answers shown and works each one out again from the printed
// amount and the factors in the unit table.
TEST_P(MetricSweepTest, OneUnitIsTheBaseMilliNeverTakesPartAndTheAnswerIsExact)
{
    const SHORT kind = GetParam();
    const UnitEntry* units = kind == 901 ? LengthUnits : kind == 902 ? VolumeUnits : MassUnits;
    QuizzleSeed(2024);
    for (int question = 0; question < 300; question++) {
        Ask(kind, true);
        const MetricRecord& state = StateOf(kind);
        ASSERT_GE(state.FromUnit, 0);
        ASSERT_LE(state.FromUnit, 5);
        ASSERT_GE(state.ToUnit, 0);
        ASSERT_LE(state.ToUnit, 5);
        // Comparing the two conditions for inequality demands that exactly one side is the base
        // unit; base to base fails, and so does kilo to centi.
        EXPECT_NE(state.FromUnit == 3, state.ToUnit == 3) << state.FromUnit << " " << state.ToUnit;
        const double thousandths = MetricAmount * 1000;
        // The amount is a whole number of thousandths, but a value such as 0.001 has no exact
        // binary form, hence the small tolerance.
        EXPECT_NEAR(thousandths, std::round(thousandths), 1e-6);
        EXPECT_GE(MetricAmount, 0.0);
        EXPECT_LE(MetricAmount, 32.767);

        const std::vector<std::string> black = Texts("CLR_BLACK");
        const std::vector<std::string> red = Texts("CLR_RED");
        ASSERT_EQ(black.size(), 1u);
        ASSERT_EQ(red.size(), 1u);
        const Amount given = ParseAmount(black[0]);
        const Amount answer = ParseAmount(red[0]);
        // The answer is showing, so the black text ends in " = ". The part up to the first space
        // is the unit, and the next check takes the remainder.
        EXPECT_EQ(given.unit.substr(0, given.unit.find(' ')), units[state.FromUnit].Abbreviation);
        EXPECT_EQ(given.unit.substr(given.unit.find(' ')), " = ");
        EXPECT_EQ(answer.unit, units[state.ToUnit].Abbreviation);
        // None of the abbreviations contains an "e", so finding one means the number was written
        // with an exponent.
        EXPECT_EQ(red[0].find('e'), std::string::npos) << red[0];
        EXPECT_EQ(TeacherText(), red[0]);
        // The amount has at most five digits and the units differ by a power
        // of ten, so six significant digits show the converted amount exactly.
        const double exact = given.value * units[state.FromUnit].Factor / units[state.ToUnit].Factor;
        // For 12.345cm to metres this is 12.345 * 0.01 / 1 = 0.12345. The tolerance scales with
        // the result, so an amount of 0 must give exactly 0.
        EXPECT_NEAR(answer.value, exact, std::fabs(exact) * 1e-12) << black[0] << red[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MetricSweepTest, testing::Values(901, 902, 903),
                         [](const testing::TestParamInfo<SHORT>& info) { return std::to_string(info.param); });

TEST_F(MeasurementTest, AnsweringARepaintKeepsTheMetricQuestion)
{
    Ask(903, false);
    // Copies are taken here, not references, so that a change to the global state by the later
    // paints would show.
    const MetricRecord kept = MetricMassState;
    const double amount = MetricAmount;
    const std::string teacher = TeacherText();
    const std::string question = Texts("CLR_BLACK").at(0);
    Command(26);
    Paint();
    // A second paint with the answer showing must leave units and amount alone just as the first
    // one does.
    Paint();
    EXPECT_EQ(MetricMassState.FromUnit, kept.FromUnit);
    EXPECT_EQ(MetricMassState.ToUnit, kept.ToUnit);
    EXPECT_EQ(MetricAmount, amount);
    EXPECT_EQ(TeacherText(), teacher);
    EXPECT_EQ(Texts("CLR_BLACK").at(0), question.substr(0, question.find('?')));
}

// Uses the constant tables alone, so it needs no fixture and no running program.
TEST(UnitTables, RunFromTheLargestUnitWithTheBaseInTheMiddle)
{
    for (const UnitEntry* table : {LengthUnits, MassUnits, VolumeUnits}) {
        EXPECT_EQ(table[BaseUnit].Factor, 1.0);
        // Starts at 1 because each entry is compared with the one before it: the factor must drop
        // tenfold per step, for example from 10 at index 2 to 1 at index 3.
        for (LONG i = 1; i < UnitCount; i++)
            EXPECT_DOUBLE_EQ(table[i - 1].Factor, table[i].Factor * 10) << table[i].Name;
    }
}

}  // namespace
