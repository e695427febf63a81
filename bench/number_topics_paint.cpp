// The paint of each factor, percent, date and time and logic question with
// its answer shown, in a 1024x768 main window: the whole paint (blanking,
// fonts, teacher window, question, answer), after the question was generated
// once. The factor kinds paint their longest lists.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "questions/number/number.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"

namespace {


void Paint()
{
    WinInvalidateRect(MainClient, nullptr, FALSE);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
}

void BM_NumberTopicPaintWithAnswer(benchmark::State& state)
{
    StartBenchProgram(1024, 768);
    QuizzleSeed(1);
    CurrentKind = static_cast<SHORT>(state.range(0));
    AnswerValue = {0, 0, 0};
    AnswerReal = 0;
    NewQuestion = 1;
    ShowAnswer = 0;
    Paint();
    switch (CurrentKind) {
    case 401: FactorQuestionState = {36, 0}; break;
    case 402: FactorQuestionState = {24, 30}; break;
    case 403: FactorQuestionState = {19, 20}; break;
    case 404: FactorQuestionState = {32, 0}; break;
    }
    ShowAnswer = 1;
    for (auto _ : state)
        Paint();
}

}  // namespace

BENCHMARK(BM_NumberTopicPaintWithAnswer)
    ->ArgName("kind")
    ->Arg(401)
    ->Arg(402)
    ->Arg(403)
    ->Arg(404)
    ->Arg(1001)
    ->Arg(1002)
    ->Arg(1003)
    ->Arg(1004)
    ->Arg(1005)
    ->Arg(301)
    ->Arg(302)
    ->Arg(801)
    ->Arg(802)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
