#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/engine.h"
#include "questions/DrawerKit.h"
#include "questions/measurement/measurement.h"

MetricRecord MetricLengthState;
MetricRecord MetricVolumeState;
MetricRecord MetricMassState;
double MetricAmount;

// Units from the largest down to centi take part; milli never does.
static constexpr LONG SmallestAskedUnit = 5;
// The redraw of the target unit stops here and takes the unit below the base,
// so that no stream of draws keeps it equal to the base unit for ever.
static constexpr LONG MetricMaxDraws = 1000;

static const UnitEntry& UnitAt(const UnitEntry* units, LONG index)
{
    return units[Clamp(index, 0, UnitCount - 1)];
}

// Six significant digits, as "%g" rounds them, but always in plain decimal
// notation: "%g" turns to exponents below 0.0001, which a pupil cannot read.
// Trailing zeros and a bare point are dropped.
static void FormatPlain(double value, CHAR* out, size_t size)
{
    CHAR scientific[32];
    std::snprintf(scientific, sizeof(scientific), "%.5e", value);
    const CHAR* mark = std::strchr(scientific, 'e');
    const int exponent = mark ? std::atoi(mark + 1) : 0;
    const int decimals = exponent < 5 ? 5 - exponent : 0;
    std::snprintf(out, size, "%.*f", decimals, value);
    if (!std::strchr(out, '.'))
        return;
    size_t end = std::strlen(out);
    while (end > 0 && out[end - 1] == '0')
        out[--end] = '\0';
    if (end > 0 && out[end - 1] == '.')
        out[--end] = '\0';
}

// The unit's name after an amount on the line that relates two units. How a
// language names it there is its catalogue's choice, as the toolkit lets its
// catalogue choose the direction of writing: English keeps the singular
// after every amount ("100centimeter"), as every English page drawn so far
// shows it; most languages take it after exactly 1; French below 2.
static PCSZ RelatedUnitName(const UnitEntry& unit, double amount)
{
    //: Not a text that is shown: how a unit is named after an amount on the line "1meter = 100centimeter".
    //: Translate as one of "singular" (the singular after every amount), "one" (the singular after exactly 1,
    //: the plural after any other amount: "1 meter", "0.5 meters"), or "below 2" (the singular below 2, the
    //: plural from 2 on: "0,01 hectomètre", "1,5 mètre", "100 centimètres").
    const PCSZ rule = WinNlsText("MetricConversion", "singular");
    const bool singular = std::strcmp(rule, "singular") == 0 ? true
                          : std::strcmp(rule, "below 2") == 0 ? amount < 2
                                                               : amount == 1;
    return WinNlsText("Units", singular ? unit.Name : unit.Plural);
}

static void NewMetricQuestion(MetricRecord& state)
{
    state.FromUnit = RandomInRange(0, SmallestAskedUnit);
    if (state.FromUnit == BaseUnit) {
        state.ToUnit = RandomInRange(0, SmallestAskedUnit);
        for (LONG draws = 1; state.ToUnit == BaseUnit && draws < MetricMaxDraws; draws++)
            state.ToUnit = RandomInRange(0, SmallestAskedUnit);
        if (state.ToUnit == BaseUnit)
            state.ToUnit = BaseUnit + 1;
    } else {
        state.ToUnit = BaseUnit;
    }
    MetricAmount = QuizzleRand() / 1000.0;
}

// The three conversion kinds differ only in their table. The answer follows
// from the kept units and amount on every paint.
static LONG DrawMetricConversion(HPS hps, MetricRecord& state, const UnitEntry* units)
{
    if (NewQuestion) {
        NewMetricQuestion(state);
        NewQuestion = 0;
    }
    const UnitEntry& from = UnitAt(units, state.FromUnit);
    const UnitEntry& to = UnitAt(units, state.ToUnit);
    AnswerReal = MetricAmount * from.Factor / to.Factor;

    CHAR amount[48];
    CHAR answer[48];
    CHAR text[128];
    FormatPlain(MetricAmount, amount, sizeof(amount));
    FormatPlain(AnswerReal, answer, sizeof(answer));
    ExpectedAnswer = DecimalAnswer(answer, AnswerUnitOf(to, 1), false);
    UseLanguageDecimal(amount);
    UseLanguageDecimal(answer);
    const PCSZ fromAb = UnitAbbreviation(from);
    const PCSZ toAb = UnitAbbreviation(to);

    const LONG cy = FigureCentre().y;
    const POINTL start = {15, cy};
    GpiSetColor(hps, CLR_BLACK);
    GpiMove(hps, &start);

    FormatMeasure(text, sizeof(text), answer, toAb);
    ShowTeacherLine(text);

    if (!ShowAnswer) {
        std::snprintf(text, sizeof(text), WinNlsText("MetricConversion", "%s%s = ?%s"), amount, fromAb, toAb);
        DrawTextAt(hps, start.x, cy, text);
        return 0;
    }
    std::snprintf(text, sizeof(text), WinNlsText("MetricConversion", "%s%s = "), amount, fromAb);
    DrawTextAt(hps, start.x, cy, text);
    GpiSetColor(hps, CLR_RED);
    FormatMeasure(text, sizeof(text), answer, toAb);
    DrawTextAfter(hps, cy, text);

    // The line relates the base unit to whichever of the pair is not the base.
    const UnitEntry& other = state.ToUnit == BaseUnit ? from : to;
    GpiSetColor(hps, CLR_BLUE);
    CHAR one[16];
    CHAR factor[32];
    FormatDecimal(one, sizeof(one), "%g", 1.0);
    FormatDecimal(factor, sizeof(factor), "%g", 1 / other.Factor);
    //: One base unit in the other unit, as in "1meter = 100centimeter": the amounts, then the unit names
    //: (the second in the plural where its amount is not 1).
    std::snprintf(text, sizeof(text), WinNlsText("MetricConversion", "%s%s = %s%s"), one,
                  WinNlsText("Units", units[BaseUnit].Name), factor, RelatedUnitName(other, 1 / other.Factor));
    DrawTextAt(hps, start.x, cy - CharHeight, text);
    return 0;
}

LONG DrawMetricLength(HPS hps)
{
    return DrawMetricConversion(hps, MetricLengthState, LengthUnits);
}

LONG DrawMetricVolume(HPS hps)
{
    return DrawMetricConversion(hps, MetricVolumeState, VolumeUnits);
}

LONG DrawMetricMass(HPS hps)
{
    return DrawMetricConversion(hps, MetricMassState, MassUnits);
}
