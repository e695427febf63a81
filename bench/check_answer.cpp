// Checking a typed answer must feel immediate: the longest forms a child can
// type, and junk far longer than the box takes.

#include <benchmark/benchmark.h>

#include <string>

#include "answers/answers.h"

namespace {

// The record is built before the loop, so only the check is timed. The typed text has grouping
// commas and the long word for the remainder.
void CheckLongDivision(benchmark::State& state)
{
    const ExpectedAnswerRecord expected = RemainderAnswer(123456789, 987654, 9999999);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAnswer(expected, "123,456,789 remainder 987654"));
}
BENCHMARK(CheckLongDivision);

void CheckTwelveFactors(benchmark::State& state)
{
    // The typed product runs in the opposite order and writes both 3s as "3^2", while the list
    // counts repeats.
    const int64_t primes[] = {2, 2, 3, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    const ExpectedAnswerRecord expected = ListAnswer(primes, 12, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAnswer(expected, "29 x 23 x 19 x 17 x 13 x 11 x 7 x 5 x 3^2 x 2 x 2"));
}
BENCHMARK(CheckTwelveFactors);

void CheckMixedNumber(benchmark::State& state)
{
    // 690/1356 is 345/678 doubled: the right value, but not in lowest terms.
    const ExpectedAnswerRecord expected = FractionAnswer(12, 345, 678);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAnswer(expected, "12 690/1356"));
}
BENCHMARK(CheckMixedNumber);

void CheckJunk(benchmark::State& state)
{
    // 10,000 bytes is 25 times TypedTextLimit, a length PlainTyped refuses before converting
    // anything.
    const std::string junk(10000, '7');
    const ExpectedAnswerRecord expected = DecimalAnswer("9498.50", {"hm", "hectometer", 2, ""}, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAnswer(expected, junk.c_str()));
}
BENCHMARK(CheckJunk);

void CheckSquareUnit(benchmark::State& state)
{
    // The typed unit differs from the record's name in spelling and plural, and gives the power as
    // a word in front.
    const ExpectedAnswerRecord expected = WholeAnswer(4480, {"km", "kilometer", 2, ""});
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckAnswer(expected, "4,480 square kilometres"));
}
BENCHMARK(CheckSquareUnit);

}  // namespace

BENCHMARK_MAIN();
