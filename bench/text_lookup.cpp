// The lookup every drawn text goes through on every paint: in English it
// hands the text back; in another language a text seen before is one hash.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "platform/pmtest.h"

namespace {

// The context name and the source text must match those the benchmarks look up, character for
// character, or no translation is found.
const char Catalogue[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context><name>Zingers</name>
  <message><source>How many legs do 3 spiders have?</source><translation>Wie viele Beine haben 3 Spinnen?</translation></message>
</context>
</TS>
)";

constexpr char Text[] = "How many legs do 3 spiders have?";

// Sets the language itself, so that the figure does not depend on which benchmark ran before.
void EnglishLookup(benchmark::State& state)
{
    WinNlsSetLanguage("en");
    for (auto _ : state)
        benchmark::DoNotOptimize(WinNlsText("Zingers", Text));
}
BENCHMARK(EnglishLookup);

// The library may call this several times while it settles the number of iterations; the catalogue
// is then written and compiled again each time, outside the timed loop.
void TranslatedLookupSeenBefore(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quizzle-bench-nls";
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // lrelease reads it.
    std::ofstream(folder / "quizzle_de.ts") << Catalogue;
    const std::string command = std::string(QUIZZLE_LRELEASE) + " -silent " + (folder / "quizzle_de.ts").string() + " -qm " +
                                (folder / "quizzle_de.qm").string();
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("lrelease failed");
        return;
    }
    pmtest::UseTranslationFolder(folder.c_str());
    WinNlsSetLanguage("de");
    for (auto _ : state)
        benchmark::DoNotOptimize(WinNlsText("Zingers", Text));
    // The folder is given up as the source of translations before it is deleted.
    pmtest::UseTranslationFolder(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(TranslatedLookupSeenBefore);

}  // namespace

BENCHMARK_MAIN();
