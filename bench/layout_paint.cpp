// The paint of every kind with its answer shown in a 1024x768 main window,
// laid out for reading with Large Questions on, as the program paints it.
// Besides the mean, each run reports its median, 99th percentile and
// slowest paint in milliseconds: the goal is a 99th percentile under 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"

namespace {

// A new question every so many paints, so that the samples meet questions
// of every size the default ranges give.
constexpr int PaintsPerQuestion = 8;

void EveryKind(benchmark::internal::Benchmark* benchmark)
{
    for (const QuestionKind& entry : QuestionKinds)
        benchmark->Arg(entry.kind);
}

double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t index = std::min(samples.size() - 1, static_cast<size_t>(share * double(samples.size())));
    return samples[index];
}

void LaidOutPaintWithAnswer(benchmark::State& state)
{
    StartBenchProgram(1024, 768);
    LayoutForReading = 1;
    LargeQuestions = 1;
    CurrentKind = static_cast<SHORT>(state.range(0));
    QuizzleSeed(1);
    std::vector<double> samples;
    int paint = 0;
    for (auto _ : state) {
        if (paint++ % PaintsPerQuestion == 0) {
            AnswerValue = {0, 0, 0};
            NewQuestion = 1;
        }
        ShowAnswer = 1;
        const auto start = std::chrono::steady_clock::now();
        PaintQuestion(MainClient, MainPS);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["p50_ms"] = Percentile(samples, 0.5);
    state.counters["p99_ms"] = Percentile(samples, 0.99);
    state.counters["max_ms"] = Percentile(samples, 1.0);
}
BENCHMARK(LaidOutPaintWithAnswer)->Apply(EveryKind)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
