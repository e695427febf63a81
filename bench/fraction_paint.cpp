// The paint of each fraction question with its answer shown: the whole main
// window paint (blanking, fonts, teacher line, operands, operators, answer),
// after the question was generated once.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"

namespace {

bool StartOnce()
{
    // The static runs the start-up on the first call only and keeps its result, a failure
    // included, because the benchmark library enters the function below many times.
    static const bool started = [] {
        // Set before QuizzleStart, so that a modal request raised during start-up already gets its
        // answer from code.
        pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
        });
        pmtest::UseSettingsFolder(nullptr);
        if (QuizzleStart() != 0) {
            return false;
        }
        WinSetWindowPos(MainFrame, NULLHANDLE, 0, 0, 800, 600, SWP_SIZE);
        return true;
    }();
    return started;
}

void BM_FractionPaintWithAnswer(benchmark::State& state)
{
    // Returning here keeps the window calls below from running without a started program.
    if (!StartOnce()) {
        state.SkipWithError("the program did not start");
        return;
    }
    ResetProfile();
    CurrentKind = static_cast<SHORT>(state.range(0));
    // The first paint, with the answer hidden, happens outside the timed loop; the loop then
    // repaints with the answer shown.
    NewQuestion = 1;
    ShowAnswer = 0;
    WinInvalidateRect(MainClient, nullptr, FALSE);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    ShowAnswer = 1;
    for (auto _ : state) {
        // The whole client area is marked for repainting each time, and the sent message is
        // handled before the call returns, so the paint falls inside the measured time.
        WinInvalidateRect(MainClient, nullptr, FALSE);
        WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    }
}

}  // namespace

BENCHMARK(BM_FractionPaintWithAnswer)
    ->ArgName("kind")
    ->Arg(501)
    ->Arg(503)
    ->Arg(505)
    ->Arg(507)
    ->Arg(509)
    ->Arg(510)
    ->Arg(512)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
