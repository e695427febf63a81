// The whole main window paint, in a 1024x768 client, of a formula question
// with the longest answer (3405), one with a wrapped teacher text (3506), the
// sphere with its built-up formula (3401) and the zinger with the most lines (puzzle 0 with its explanation), each
// with the answer shown.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "questions/number/number.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"

namespace {

void Start()
{
    StartBenchProgram(1024, 768);
}

void Repaint()
{
    WinInvalidateRect(MainClient, nullptr, FALSE);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
}

void BM_FormulaPaintWithAnswer(benchmark::State& state)
{
    Start();
    CurrentKind = static_cast<SHORT>(state.range(0));
    NewQuestion = 1;
    ShowAnswer = 1;
    Repaint();
    for (auto _ : state)
        Repaint();
}

void BM_ZingerPaintWithAnswer(benchmark::State& state)
{
    Start();
    CurrentKind = 1201;
    NewQuestion = 0;
    ShowAnswer = 1;
    ZingersState = {0, 9999, 0};
    Repaint();
    for (auto _ : state)
        Repaint();
}

}  // namespace

BENCHMARK(BM_FormulaPaintWithAnswer)
    ->ArgName("kind")
    ->Arg(3405)
    ->Arg(3506)
    ->Arg(3401)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ZingerPaintWithAnswer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
