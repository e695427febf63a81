// The paint of each measurement question with its answer shown, in a
// 1024x768 main window: blanking, fonts, the figure with its dimension lines
// and labels (or the conversion), the answer, the explanation and the teacher
// line, after the question was generated once.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"

namespace {

bool StartOnce()
{
    static const bool started = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
        });
        if (QuizzleStart() != 0)
            return false;
        pmtest::SizeClientArea(MainFrame, MainClient, 1024, 768);
        QCoreApplication::processEvents();
        QuizzleSeed(1);
        return true;
    }();
    return started;
}

void BM_MeasurementPaintWithAnswer(benchmark::State& state)
{
    if (!StartOnce()) {
        state.SkipWithError("the program did not start");
        return;
    }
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
