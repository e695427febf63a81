// quizzle-report FOLDER [--csv FILE]: the progress of a whole class. Reads
// the history of every profile in the folder (beside it, or in the data
// folder where its folder could not be written) and prints one line per
// student and topic; --csv writes the same lines as CSV.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "progress/progress.h"

namespace {

namespace fs = std::filesystem;

struct StudentReport {
    std::string name;
    ProgressReport report;
    LONG damaged;
    bool unreadable;
};

// Every student of the folder: each profile, and each history without one.
std::set<std::string> Students(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        std::string lower = extension;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == ".prf" || extension == ".history")
            names.insert(entry.path().stem().string());
    }
    return names;
}

StudentReport ReadStudent(const fs::path& folder, const std::string& name)
{
    StudentReport student = {name, {}, 0, false};
    const std::string profile = (folder / (name + ".prf")).string();
    std::string beside, kept;
    HistoryBesideProfile(profile.c_str(), beside);
    const bool hasKept = HistoryInDataFolder(profile.c_str(), kept) && kept != beside;
    for (const std::string* file : {&beside, &kept}) {
        if (file == &kept && !hasKept)
            continue;
        HistoryReading reading = {};
        if (!ReadHistoryFile(file->c_str(), [&](const HistoryRecord& r) { AddToReport(student.report, r); }, &reading))
            student.unreadable = true;
        student.damaged += reading.Damaged;
    }
    return student;
}

void PrintText(const std::vector<StudentReport>& students)
{
    std::printf("%-20s %-10s %9s %9s %11s %6s %8s %15s\n", "Student", "Topic", "Questions", "First try", "After retry",
                "Shown", "Skipped", "Average seconds");
    for (const StudentReport& s : students) {
        if (s.report.All.Questions == 0)
            std::printf("%-20s %-10s %9d\n", s.name.c_str(), "-", 0);
        for (int t = 0; t < ProgressTopicCount; t++) {
            const ProgressFigures& f = s.report.Topics[t];
            if (f.Questions == 0)
                continue;
            std::printf("%-20s %-10s %9ld %9ld %11ld %6ld %8ld %15.1f\n", s.name.c_str(), ProgressTopics[t],
                        static_cast<long>(f.Questions), static_cast<long>(f.FirstTry), static_cast<long>(f.AfterRetry),
                        static_cast<long>(f.Shown), static_cast<long>(f.Skipped), AverageSeconds(f));
        }
        if (s.damaged > 0)
            std::fprintf(stderr, "quizzle-report: %s: %ld damaged lines skipped\n", s.name.c_str(),
                         static_cast<long>(s.damaged));
        if (s.unreadable)
            std::fprintf(stderr, "quizzle-report: %s: a history file could not be read\n", s.name.c_str());
    }
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos && (text.empty() || !std::strchr("=+-@'", text[0])))
        return text;
    std::string field = "\"";
    if (!text.empty() && std::strchr("=+-@'", text[0]))
        field += '\'';
    for (char c : text) {
        if (c == '"')
            field += '"';
        field += c == '\n' ? ' ' : c;
    }
    return field + "\"";
}

bool WriteCsv(const char* path, const std::vector<StudentReport>& students)
{
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return false;
    std::fprintf(out, "student,topic,questions,first try,after retry,shown,skipped,average seconds,damaged lines\n");
    for (const StudentReport& s : students) {
        for (int t = 0; t < ProgressTopicCount; t++) {
            const ProgressFigures& f = s.report.Topics[t];
            if (f.Questions == 0)
                continue;
            std::fprintf(out, "%s,%s,%ld,%ld,%ld,%ld,%ld,%.1f,%ld\n", CsvField(s.name).c_str(), ProgressTopics[t],
                         static_cast<long>(f.Questions), static_cast<long>(f.FirstTry), static_cast<long>(f.AfterRetry),
                         static_cast<long>(f.Shown), static_cast<long>(f.Skipped), AverageSeconds(f),
                         static_cast<long>(s.damaged));
        }
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* folder = nullptr;
    const char* csv = nullptr;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--csv") == 0 && i + 1 < argc)
            csv = argv[++i];
        else if (argv[i][0] != '-' && !folder)
            folder = argv[i];
        else
            folder = nullptr, i = argc;
    }
    if (!folder) {
        std::fprintf(stderr, "usage: quizzle-report FOLDER [--csv FILE]\n"
                             "  prints one line per student and topic of the histories in FOLDER\n");
        return 2;
    }
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "quizzle-report: %s is no folder\n", folder);
        return 1;
    }
    std::vector<StudentReport> students;
    for (const std::string& name : Students(folder))
        students.push_back(ReadStudent(folder, name));
    if (csv) {
        if (!WriteCsv(csv, students)) {
            std::fprintf(stderr, "quizzle-report: cannot write %s\n", csv);
            return 1;
        }
        return 0;
    }
    PrintText(students);
    return 0;
}
