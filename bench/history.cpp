// The history must never slow the child down: appending a record, synced to
// the disk, well under a millisecond on a normal disk; and a teacher's
// Progress window over 100,000 records must open at once (under 200 ms).
// The files go to QUIZZLE_BENCH_DIR, else the current folder, so that the
// sync reaches a real disk rather than a memory file system.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "profile/profile.h"
#include "progress/progress.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "support/BenchProgram.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder()
{
    const char* chosen = std::getenv("QUIZZLE_BENCH_DIR");
    fs::path folder = (chosen ? fs::path(chosen) : fs::current_path()) / ("quizzle-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

HistoryRecord Typical(int n)
{
    HistoryRecord r = {};
    std::snprintf(r.When, sizeof(r.When), "2026-%02d-%02d 10:00:00", 1 + n % 12, 1 + n % 28);
    r.Kind = KindNames[n % KindNameCount].Kind;
    r.Question = "42 times 7 equals, what is the product of the two numbers?";
    r.Tries = {{"290", VerdictWrong}, {"294", VerdictRight}};
    r.Tenths = 10 + n % 300;
    r.Outcome = static_cast<HistoryOutcome>(n % 4);
    return r;
}

void AppendSyncedRecord(benchmark::State& state)
{
    const fs::path folder = BenchFolder();
    const std::string file = (folder / "anna.history").string();
    const HistoryRecord record = Typical(7);
    for (auto _ : state) {
        if (AppendHistoryRecord(file.c_str(), record) != NO_ERROR)
            state.SkipWithError("the record could not be written");
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(AppendSyncedRecord)->Unit(benchmark::kMicrosecond);

fs::path WriteLargeHistory(const fs::path& folder)
{
    const fs::path file = folder / "anna.history";
    std::ofstream out(file, std::ios::binary);
    out << HistoryHeader;
    for (int i = 0; i < 100000; i++)
        out << FormatHistoryLine(Typical(i));
    return file;
}

void ReadLargeHistoryReport(benchmark::State& state)
{
    const fs::path folder = BenchFolder();
    const fs::path file = WriteLargeHistory(folder);
    for (auto _ : state) {
        ProgressReport report = {};
        HistoryReading reading = {};
        ReadHistoryFile(file.c_str(), [&](const HistoryRecord& r) { AddToReport(report, r); }, &reading);
        benchmark::DoNotOptimize(report);
        if (reading.Records != 100000)
            state.SkipWithError("records lost");
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(ReadLargeHistoryReport)->Unit(benchmark::kMillisecond);

// The whole of Utilities > Progress: reading, figures, tables and chart.
void OpenProgressWindowOfLargeHistory(benchmark::State& state)
{
    StartBenchProgram(640, 480);
    const fs::path folder = BenchFolder();
    WriteLargeHistory(folder);
    std::snprintf(CurrentFileName, sizeof(CurrentFileName), "%s", (folder / "anna.prf").c_str());
    pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return DID_CANCEL; });
    for (auto _ : state)
        RunProgressCommand();
    CurrentFileName[0] = '\0';
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(OpenProgressWindowOfLargeHistory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
