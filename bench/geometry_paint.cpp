// The paint of each geometry naming question with its answer shown, in a
// 1024x768 main window: blanking, fonts, the figure in its turned frame, the
// teacher line and the answer rows. Per kind, the question is generated once
// from a fixed seed; per item, the state is set so that every figure is
// measured, the filled disc and the five turned labels included.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "questions/geometry/geometry.h"
#include "platform/pmtest.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"

namespace {

void Start()
{
    StartBenchProgram(1024, 768);
}

void GeometryPaintWithAnswer(benchmark::State& state)
{
    Start();
    QuizzleSeed(1);
    CurrentKind = static_cast<SHORT>(state.range(0));
    AnswerValue = {0, 0, 0};
    NewQuestion = 1;
    ShowAnswer = 1;
    PaintQuestion(MainClient, MainPS);
    for (auto _ : state)
        PaintQuestion(MainClient, MainPS);
}

void SetItem(SHORT kind, LONG item)
{
    switch (kind) {
    case 601:
        AnglesState = {item, 37, 90, item == 4 ? 350 : 60};
        break;
    case 602:
        BasicLinesState = {item, 30, 90, 120};
        break;
    case 603:
        CircleState = {item, 90, 37, 120};
        break;
    default:
        ShapesState = {item, 37, 90, 50};
        break;
    }
}

void GeometryItemPaintWithAnswer(benchmark::State& state)
{
    Start();
    CurrentKind = static_cast<SHORT>(state.range(0));
    SetItem(CurrentKind, static_cast<LONG>(state.range(1)));
    NewQuestion = 0;
    ShowAnswer = 1;
    for (auto _ : state)
        PaintQuestion(MainClient, MainPS);
}

void EveryItem(benchmark::internal::Benchmark* benchmark)
{
    const struct {
        int kind;
        int items;
    } kinds[] = {{601, 7}, {602, 6}, {603, 8}, {604, 13}};
    for (const auto& k : kinds) {
        for (int item = 0; item < k.items; item++)
            benchmark->Args({k.kind, item});
    }
}

}  // namespace

BENCHMARK(GeometryItemPaintWithAnswer)->ArgNames({"kind", "item"})->Apply(EveryItem)->Unit(benchmark::kMicrosecond);

BENCHMARK(GeometryPaintWithAnswer)
    ->ArgName("kind")
    ->Arg(601)
    ->Arg(602)
    ->Arg(603)
    ->Arg(604)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
