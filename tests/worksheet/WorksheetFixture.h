/*
 * Gives each worksheet test its own temporary folder, ready-made requests, and readers that turn a
 * finished PDF back into text, a page count or words with their places. The readers run poppler's
 * command line tools and throw their error output away, so a missing tool or an unreadable file
 * shows up as empty text, zero pages or no words. A test that relies on them therefore has to ask
 * HavePdfToText first and skip without it. Count and CellNumbers then work on the extracted text
 * alone.
 */
#pragma once
// Worksheets made by the real program, read back with pdftotext.

#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/ProgramFixture.h"
#include "worksheet/worksheet.h"

class WorksheetTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // mkdtemp writes the folder's final name over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/quizzle-worksheet-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        // TearDown also runs after a failed SetUp; folder is then still empty and there is nothing
        // to remove.
        if (!folder.empty()) {
            // Deleting entries needs write and search rights on the folder, so they are restored
            // first. The error_code overload below keeps a failed removal from throwing.
            chmod(folder.c_str(), 0700);
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    static bool HavePdfToText() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

    // Only 756 / 3, whose answer is 252 and whose working shows 06.
    static void PinDivision()
    {
        DisableAllKinds();
        StudentProfile.Flag704 = 1;
        // Equal ends leave each range one value. Long division of 756 by 3: 7 leaves 1, 15 leaves
        // 0, and bringing down the 6 gives the 06.
        StudentProfile.IntDivMinA = 756;
        StudentProfile.IntDivMaxA = 756;
        StudentProfile.IntDivMinB = 3;
        StudentProfile.IntDivMaxB = 3;
    }

    static WorksheetRequest Request(LONG questions, ULONG seed, BOOL key = TRUE)
    {
        WorksheetRequest request = {};
        request.questions = questions;
        std::snprintf(request.title, sizeof(request.title), "Class 4B");
        std::snprintf(request.date, sizeof(request.date), "1 March 2027");
        request.seed = seed;
        request.answerKey = key;
        return request;
    }

    std::string PathOf(const std::string& name) const { return folder + "/" + name; }

    // The text of pages first ... last (1-based; 0 for the last page).
    static std::string PdfText(const std::string& path, int first = 1, int last = 0)
    {
        std::string command = "pdftotext -layout -f " + std::to_string(first);
        if (last > 0)
            command += " -l " + std::to_string(last);
        // The single quotes keep the shell from splitting the path, so the path must not hold a
        // single quote itself.
        command += " '" + path + "' - 2>/dev/null";
        std::string text;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t got = 0;
            while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
                text.append(buffer, got);
            pclose(pipe);
        }
        return text;
    }

    static int Pages(const std::string& path)
    {
        const std::string command = "pdfinfo '" + path + "' 2>/dev/null | sed -n 's/^Pages: *//p'";
        int pages = 0;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            // sed prints nothing when there is no "Pages:" line, so the scan fails and the count
            // stays 0.
            if (std::fscanf(pipe, "%d", &pages) != 1)
                pages = 0;
            pclose(pipe);
        }
        return pages;
    }

    struct Word {
        double x;
        double y;  // points from the top of the page
        std::string text;
    };

    // The words of one page with their places (pdftotext -bbox).
    static std::vector<Word> Words(const std::string& path, int page)
    {
        std::string command = "pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + path
                              + "' - 2>/dev/null";
        std::vector<Word> words;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char line[1024];
            while (std::fgets(line, sizeof(line), pipe)) {
                double x = 0, y = 0, x2 = 0, y2 = 0;
                char text[512] = "";
                // Only a line that yields all five fields is a word; page and closing tags yield
                // fewer and are dropped. The width 511 leaves room for the terminating zero.
                if (std::sscanf(line, " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%511[^<]", &x, &y, &x2,
                                &y2, text)
                    == 5)
                    words.push_back({x, y, text});
            }
            pclose(pipe);
        }
        return words;
    }

    static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

    std::string folder;
};

inline int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    // Matches do not overlap, as the search goes on behind each one. part must not be empty, or
    // the position would never advance.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The cell numbers "1." ... found in the text, in reading order: a number
// from 1 to 60 followed by a full stop, standing alone.
inline std::vector<int> CellNumbers(const std::string& text)
{
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((i > 0 && text[i - 1] != ' ' && text[i - 1] != '\n') || !isdigit(static_cast<unsigned char>(text[i])))
            continue;
        size_t end = i;
        while (end < text.size() && isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        const int number = std::atoi(text.c_str() + i);
        // In "12. 3.5 756" only 12 counts: the 3 has a digit behind its full stop, and 756 has no
        // full stop.
        if (end < text.size() && text[end] == '.' && (end + 1 == text.size() || text[end + 1] == ' ' || text[end + 1] == '\n')
            && number >= WorksheetMinQuestions && number <= WorksheetMaxQuestions)
            numbers.push_back(number);
        i = end;
    }
    return numbers;
}
