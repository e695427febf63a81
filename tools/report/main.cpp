// quizzle-report FOLDER [--csv FILE] [--lang LL]: the progress of a whole
// class. Reads the history of every profile in the folder (beside it, or in
// the data folder where its folder could not be written) and prints one line
// per student and topic in the desktop's language or LL; --csv writes the
// same lines as CSV, whose names stay English as the history's do, so that a
// sheet made from it reads the same whatever the language.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/pmnls.h"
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

// A column of the printed table: its heading, its least width, and whether
// its cells are numbers, which stand to the right.
struct ReportColumn {
    const char* Heading;
    int MinWidth;
    bool Number;
};

const ReportColumn ReportColumns[] = {
    {NLS_TEXT("Report", "Student"), 20, false},     {NLS_TEXT("Report", "Topic"), 10, false},
    {NLS_TEXT("Report", "Questions"), 9, true},     {NLS_TEXT("Report", "First try"), 9, true},
    {NLS_TEXT("Report", "After retry"), 11, true},  {NLS_TEXT("Report", "Shown"), 6, true},
    {NLS_TEXT("Report", "Skipped"), 8, true},       {NLS_TEXT("Report", "Average seconds"), 15, true},
};
constexpr int ReportColumnCount = sizeof(ReportColumns) / sizeof(ReportColumns[0]);

using TableRow = std::vector<std::string>;

// Letters, not bytes: a name or a translated heading with "ü" takes one column.
int Width(const std::string& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Tenths of a second with the decimal sign of the language in use.
std::string Seconds(const ProgressFigures& figures)
{
    char text[32];
    FormatAverageSeconds(text, sizeof(text), figures, TRUE);
    return text;
}

std::string Number(long value)
{
    char text[24];
    std::snprintf(text, sizeof(text), "%ld", value);
    return text;
}

// A message on the error output, in the language in use; the catalogue
// never gives a text whose conversions differ from the English.
void Complain(PCSZ format, const char* what)
{
    char message[512];
    std::snprintf(message, sizeof(message), format, what);
    std::fprintf(stderr, "quizzle-report: %s\n", message);
}

void PrintRow(const TableRow& row, const int* widths)
{
    std::string line;
    for (size_t c = 0; c < row.size(); c++) {
        const std::string padding(static_cast<size_t>(std::max(0, widths[c] - Width(row[c]))), ' ');
        if (c > 0)
            line += ' ';
        line += ReportColumns[c].Number ? padding + row[c] : row[c] + (c + 1 < row.size() ? padding : "");
    }
    std::printf("%s\n", line.c_str());
}

void PrintText(const std::vector<StudentReport>& students)
{
    std::vector<TableRow> rows;
    TableRow headings;
    for (const ReportColumn& column : ReportColumns)
        headings.push_back(WinNlsText("Report", column.Heading));
    rows.push_back(headings);
    for (const StudentReport& s : students) {
        if (s.report.All.Questions == 0)
            rows.push_back({s.name, "-", "0"});
        for (int t = 0; t < ProgressTopicCount; t++) {
            const ProgressFigures& f = s.report.Topics[t];
            if (f.Questions == 0)
                continue;
            rows.push_back({s.name, WinNlsText("Progress", ProgressTopics[t]), Number(f.Questions), Number(f.FirstTry),
                            Number(f.AfterRetry), Number(f.Shown), Number(f.Skipped), Seconds(f)});
        }
    }
    int widths[ReportColumnCount];
    for (int c = 0; c < ReportColumnCount; c++)
        widths[c] = ReportColumns[c].MinWidth;
    for (const TableRow& row : rows) {
        for (size_t c = 0; c < row.size(); c++)
            widths[c] = std::max(widths[c], Width(row[c]));
    }
    for (const TableRow& row : rows)
        PrintRow(row, widths);
    for (const StudentReport& s : students) {
        if (s.damaged > 0)
            Complain(WinNlsPlural("Report", "%s: %n damaged lines skipped", nullptr, s.damaged), s.name.c_str());
        if (s.unreadable)
            Complain(WinNlsText("Report", "%s: a history file could not be read"), s.name.c_str());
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
    const char* language = "";
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--csv") == 0 && i + 1 < argc)
            csv = argv[++i];
        else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc)
            language = argv[++i];
        else if (argv[i][0] != '-' && !folder)
            folder = argv[i];
        else
            folder = nullptr, i = argc;
    }
    // English is in use when the language asked for has no catalogue.
    if (!WinNlsSetLanguage(language) && *language)
        Complain("no translation into '%s' is installed; the texts are in English", language);
    if (!folder) {
        std::fprintf(stderr, "%s", WinNlsText("Report", "usage: quizzle-report FOLDER [--csv FILE] [--lang LL]\n"
                                                        "  prints one line per student and topic of the histories in FOLDER;\n"
                                                        "  --csv writes them to FILE, with English names, for a spreadsheet\n"));
        return 2;
    }
    if (!fs::is_directory(folder)) {
        Complain(WinNlsText("Report", "%s is not a folder"), folder);
        return 1;
    }
    std::vector<StudentReport> students;
    for (const std::string& name : Students(folder))
        students.push_back(ReadStudent(folder, name));
    if (csv) {
        if (!WriteCsv(csv, students)) {
            Complain(WinNlsText("Report", "cannot write %s"), csv);
            return 1;
        }
        return 0;
    }
    PrintText(students);
    return 0;
}
