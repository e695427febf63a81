// The paint of each measurement question with its answer shown, in a
// 1024x768 main window: blanking, fonts, the figure with its dimension lines
// and labels (or the conversion), the answer, the explanation and the teacher
// line, after the question was generated once.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"

namespace {

void StartOnce()
{
    if (StartBenchProgram(1024, 768))
        QuizzleSeed(1);
}

void BM_MeasurementPaintWithAnswer(benchmark::State& state)
{
    StartOnce();
    CurrentKind = static_cast<SHORT>(state.range(0));
    NewQuestion = 1;
    ShowAnswer = 0;
    PaintQuestion(MainClient, MainPS);
    ShowAnswer = 1;
    for (auto _ : state)
        PaintQuestion(MainClient, MainPS);
}

}  // namespace

BENCHMARK(BM_MeasurementPaintWithAnswer)
    ->ArgName("kind")
    ->Arg(901)
    ->Arg(902)
    ->Arg(903)
    ->Arg(201)
    ->Arg(202)
    ->Arg(203)
    ->Arg(204)
    ->Arg(205)
    ->Arg(1101)
    ->Arg(1102)
    ->Arg(1103)
    ->Arg(1104)
    ->Arg(1105)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
