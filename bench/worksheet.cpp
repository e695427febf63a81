// A 60-question worksheet with its answer key, written as a PDF file: the
// default profile (integer, fraction, formula and zinger kinds as they come),
// a profile of long divisions only, the tallest cells with their working,
// and one of the figure kinds, each drawn unseen a few times more to bring
// its figure down to its text.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/QuestionKinds.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"
#include "support/BenchProgram.h"
#include "worksheet/worksheet.h"

namespace {

StudentProfileRecord DefaultProfile;

void Start()
{
    if (!StartBenchProgram())
        return;
    DefaultProfile = StudentProfile;
}

void UseProfile(bool divisions)
{
    StudentProfile = DefaultProfile;
    if (!divisions)
        return;
    for (const QuestionKind& entry : QuestionKinds)
        StudentProfile.*entry.flag = 0;
    StudentProfile.Flag704 = 1;
    StudentProfile.IntDivMinA = 1000;
    StudentProfile.IntDivMaxA = 9999;
    StudentProfile.IntDivMinB = 2;
    StudentProfile.IntDivMaxB = 9;
}

void UseFigureProfile()
{
    StudentProfile = DefaultProfile;
    for (const QuestionKind& entry : QuestionKinds)
        StudentProfile.*entry.flag = 0;
    for (SHORT kind : {601, 602, 603, 604, 201, 202, 203, 204, 205, 1101, 1102, 1103, 1104, 1105})
        StudentProfile.*FindQuestionKind(kind)->flag = 1;
}

void MakeSixty(benchmark::State& state)
{
    const std::string path = "/tmp/quizzle-bench-worksheet-" + std::to_string(getpid()) + ".pdf";
    WorksheetRequest request = {};
    request.questions = WorksheetMaxQuestions;
    std::snprintf(request.title, sizeof(request.title), "Benchmark");
    std::snprintf(request.date, sizeof(request.date), "1 March 2027");
    request.answerKey = TRUE;
    ULONG seed = 1;
    for (auto _ : state) {
        request.seed = seed++;
        if (MakeWorksheet(request, path.c_str(), nullptr) != 0) {
            state.SkipWithError("the worksheet was not written");
            break;
        }
    }
    std::remove(path.c_str());
}

void SixtyQuestionsWithKey(benchmark::State& state)
{
    Start();
    UseProfile(state.range(0) == 1);
    MakeSixty(state);
}
BENCHMARK(SixtyQuestionsWithKey)->ArgName("divisions")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SixtyFigureQuestionsWithKey(benchmark::State& state)
{
    Start();
    UseFigureProfile();
    MakeSixty(state);
}
BENCHMARK(SixtyFigureQuestionsWithKey)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
