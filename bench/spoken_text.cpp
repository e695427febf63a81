// Reading a painted question into words, which every paint that changes what
// a window shows does: a long division with its working and a line of
// stacked fractions.

#include <benchmark/benchmark.h>

#include "platform/gpi/SpokenText.h"
#include "platform/pmgpi.h"

namespace {

// Each character counts as 24 units wide, so "98765" at x 160 ends at 160 + 5 * 24 = 280.
DrawnText Text(const char* text, LONG x, LONG y, LONG color = CLR_BLACK)
{
    const LONG width = 24 * LONG(std::char_traits<char>::length(text));
    return DrawnText{QString::fromLatin1(text), x, x + width, y, 30, 10, color};
}

// Lays out 98765 divided by 7, with the quotient 14109 in red one row above. Each of the five
// steps goes two rows of 48 down and one character to the right; its digits are the same each
// time, as only their places vary.
DrawnTexts LongDivision()
{
    DrawnTexts drawn;
    drawn.texts = {Text("98765", 160, 400), Text("7 ", 100, 400), Text("14109", 160, 450, CLR_RED)};
    // The last number, 280, is where the dividend's text ends.
    drawn.brackets = {{150, 400, 436, 280}};
    LONG y = 400;
    for (int step = 0; step < 5; step++) {
        y -= 48;
        drawn.texts.push_back(Text("28", 160 + 24 * step, y, CLR_BLUE));
        drawn.rules.push_back({160 + 24 * step, 208 + 24 * step, y - 12});
        y -= 48;
        drawn.texts.push_back(Text("07", 160 + 24 * step, y, CLR_BLUE));
    }
    return drawn;
}

// Four times 12/35, joined by plus signs and closed by an equals sign, then the sum 48/35 in red.
// A term takes 100 units: its rule covers 48, and its sign runs from 60 to 84.
DrawnTexts Fractions()
{
    DrawnTexts drawn;
    LONG x = 100;
    for (int term = 0; term < 4; term++) {
        drawn.texts.push_back(Text("12", x, 240));
        drawn.texts.push_back(Text("35", x, 200));
        drawn.rules.push_back({x, x + 48, 230});
        drawn.texts.push_back(Text(term < 3 ? "+" : "=", x + 60, 220));
        x += 100;
    }
    drawn.texts.push_back(Text("48", x, 240, CLR_RED));
    drawn.texts.push_back(Text("35", x, 200, CLR_RED));
    drawn.rules.push_back({x, x + 48, 230});
    return drawn;
}

void BM_ReadLongDivision(benchmark::State& state)
{
    // Built before the loop, so that only the reading is timed.
    const DrawnTexts drawn = LongDivision();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDrawnTexts(drawn));
}
BENCHMARK(BM_ReadLongDivision);

void BM_ReadStackedFractions(benchmark::State& state)
{
    const DrawnTexts drawn = Fractions();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDrawnTexts(drawn));
}
BENCHMARK(BM_ReadStackedFractions);

}  // namespace

BENCHMARK_MAIN();
