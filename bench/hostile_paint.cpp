// A new question of every kind of the kind table, generated and painted
// with its answer in a 1024x768 main window, from hostile profiles straight
// in the record (no clamping). The slowest kind stands out in the listing;
// its retry loops and searches are what a damaged file can make long.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"
#include "tests/support/HostileProfiles.h"

namespace {

void Start()
{
    StartBenchProgram(1024, 768);
}

void NewQuestionWithAnswer(benchmark::State& state, const HostileProfile* hostile, SHORT kind)
{
    Start();
    const std::vector<unsigned char> image = HostileImage(*hostile);
    ResetProfile();
    std::memcpy(&StudentProfile, image.data(), image.size());
    QuizzleSeed(1);
    CurrentKind = kind;
    for (auto _ : state) {
        AnswerValue = {0, 0, 0};
        NewQuestion = 1;
        ShowAnswer = 1;
        PaintQuestion(MainClient, MainPS);
    }
}

// The profiles whose ranges reach the drawers at their widest or upside down.
const char* const Profiles[] = {"AllFlagsWidestRanges", "MinAboveMax", "RandomBytes"};

const bool Registered = [] {
    for (const char* name : Profiles) {
        for (const HostileProfile& hostile : HostileProfiles) {
            if (std::string(hostile.name) != name)
                continue;
            for (const QuestionKind& entry : QuestionKinds) {
                const std::string title = std::string("NewQuestionWithAnswer/") + name + "/" + std::to_string(entry.kind);
                benchmark::RegisterBenchmark(title.c_str(), NewQuestionWithAnswer, &hostile, entry.kind)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
