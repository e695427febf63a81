// The paint of each integer question with its answer and working shown, in
// a 1024x768 main window, and the choice of a question among all 68 kinds.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"

namespace {

void Start()
{
    if (!StartBenchProgram(1024, 768))
        return;
    QuizzleSeed(1);
    // Operands that give the full working: two- and three-digit factors,
    // four-digit dividends.
    StudentProfile.IntMulMinA = 100;
    StudentProfile.IntMulMaxA = 999;
    StudentProfile.IntMulMinB = 100;
    StudentProfile.IntMulMaxB = 999;
    StudentProfile.IntDivMinA = 1000;
    StudentProfile.IntDivMaxA = 9999;
    StudentProfile.IntDivMinB = 2;
    StudentProfile.IntDivMaxB = 9;
    StudentProfile.IntAddMaxA = 9999;
    StudentProfile.IntAddMaxB = 9999;
    StudentProfile.IntSubMaxA = 9999;
    StudentProfile.IntSubMaxB = 9999;
}

void PaintWithAnswer(benchmark::State& state)
{
    Start();
    CurrentKind = static_cast<SHORT>(state.range(0));
    AnswerValue = {0, 0, 0};
    NewQuestion = 1;
    ShowAnswer = 1;
    PaintQuestion(MainClient, MainPS);
    for (auto _ : state)
        PaintQuestion(MainClient, MainPS);
}
BENCHMARK(PaintWithAnswer)->Arg(701)->Arg(702)->Arg(703)->Arg(704)->Arg(705)->Arg(706)->Unit(benchmark::kMicrosecond);

void SelectAmongAllKinds(benchmark::State& state)
{
    Start();
    for (const QuestionKind& entry : QuestionKinds)
        StudentProfile.*entry.flag = 1;
    for (auto _ : state) {
        SelectQuestion();
        benchmark::DoNotOptimize(CurrentKind);
    }
}
BENCHMARK(SelectAmongAllKinds);

}  // namespace

BENCHMARK_MAIN();
