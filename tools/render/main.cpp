// quizzle-render: draws one question of a chosen kind without a person at the
// screen, and writes what was drawn as a PNG image and as a drawing journal;
// or makes a worksheet of the profile's questions as a PDF document.

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "worksheet/worksheet.h"

namespace {

// What the command line asks for. ParseArguments fills it, and main reads it after the
// combinations have been checked.
struct Options {
    long kind = 0;
    // Kept apart from kind because 0 is a value that --kind accepts.
    bool haveKind = false;
    const char* language = nullptr;
    std::string profile;
    // Optional because 0 is a valid seed; without a value the run does not set one, or takes the
    // clock for a worksheet.
    std::optional<uint32_t> seed;
    bool answer = false;
    bool fit = false;
    LONG width = 640;
    LONG height = 480;
    std::string png;
    std::string journal;
    long worksheet = 0;  // questions on the sheet; 0 for no sheet
    std::string pdf;
    bool noKey = false;
    bool answerBox = false;
    bool expected = false;
    // Optional so that an empty TEXT still asks for a verdict.
    std::optional<std::string> check;
};

// Goes to stdout when help was asked for and to stderr after a mistake, so that redirected output
// stays free of it.
void Usage(FILE* out)
{
    std::fprintf(out,
                 "usage: quizzle-render --kind K [--profile FILE] [--seed N] [--answer] [--fit] [--answer-box]\n"
                 "                      [--size WxH] [--png FILE] [--journal FILE]\n"
                 "                      [--expected] [--check TEXT] [--lang LL]\n"
                 "       quizzle-render --worksheet N --pdf FILE [--profile FILE] [--seed N] [--no-key]\n"
                 "  --kind K        the question kind to draw (for example 703)\n"
                 "  --profile FILE  a profile file (.prf), opened as File > Open does;\n"
                 "                  the default profile otherwise\n"
                 "  --seed N        seed of the random stream (the clock otherwise)\n"
                 "  --lang LL       the texts in language LL (de, fr, es, en); the desktop's otherwise\n"
                 "  --answer        paint again with the answer shown\n"
                 "  --fit           lay the question out for reading as the program does:\n"
                 "                  clear of the other windows, centred and made larger;\n"
                 "                  without it the drawer's own positions, 1:1\n"
                 "  --size WxH      size of the main window's client area (default 640x480)\n"
                 "  --png FILE      the client area with the teacher window in its corner\n"
                 "  --journal FILE  the drawing calls of the last paint as JSON Lines\n"
                 "  --answer-box    draw with the answer line under the question\n"
                 "  --expected      print the expected answer as a child would type it\n"
                 "  --check TEXT    print the verdict on TEXT as the answer line gives it; exit 0\n"
                 "                  for right, 1 for wrong or unreadable, 3 for the right value\n"
                 "                  in a form the question does not take\n"
                 "  --worksheet N   a worksheet of N questions (1 to 60) of the profile\n"
                 "  --pdf FILE      where the worksheet is written\n"
                 "  --no-key        the worksheet without its answer key\n");
}

// Takes the text only if all of it is a decimal number from lo to hi: "12ab" stops at the a and
// fails, and empty text fails because no digit was read. *value is left alone on failure, so
// defaults survive.
bool ParseLong(const char* text, long lo, long hi, long* value)
{
    // strtol sets errno on overflow but does not clear it, so an older error would look like one
    // here.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed < lo || parsed > hi)
        return false;
    *value = parsed;
    return true;
}

// Splits at the first x, so "640x480" gives 640 and 480, while "640x480x2" fails because "480x2"
// is no number. Both halves are parsed before either result is stored, so a bad height does not
// leave a new width behind.
bool ParseSize(const char* text, LONG* width, LONG* height)
{
    const char* x = std::strchr(text, 'x');
    if (!x)
        return false;
    const std::string w(text, x);
    long cx = 0;
    long cy = 0;
    if (!ParseLong(w.c_str(), 1, 10000, &cx) || !ParseLong(x + 1, 1, 10000, &cy))
        return false;
    *width = static_cast<LONG>(cx);
    *height = static_cast<LONG>(cy);
    return true;
}

// Returns an exit code when the arguments do not make a run, else -1.
int ParseArguments(int argc, char** argv, Options* options)
{
    // Arguments are taken from left to right and the first fault ends the run; a repeated option
    // overwrites the earlier value.
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            return 0;
        }
        if (arg == "--answer") {
            options->answer = true;
            continue;
        }
        if (arg == "--fit") {
            options->fit = true;
            continue;
        }
        if (arg == "--no-key") {
            options->noKey = true;
            continue;
        }
        if (arg == "--answer-box") {
            options->answerBox = true;
            continue;
        }
        if (arg == "--expected") {
            options->expected = true;
            continue;
        }
        // The options that take a value. A new one has to be added both here and to the chain
        // below, whose last branch takes whatever is left as --journal.
        if (arg != "--kind" && arg != "--profile" && arg != "--seed" && arg != "--size" && arg != "--png" &&
            arg != "--journal" && arg != "--worksheet" && arg != "--pdf" && arg != "--check" &&
            arg != "--lang") {
            std::fprintf(stderr, "quizzle-render: unknown argument '%s'\n", arg.c_str());
            Usage(stderr);
            return 2;
        }
        if (!hasValue) {
            std::fprintf(stderr, "quizzle-render: %s needs a value\n", arg.c_str());
            return 2;
        }
        // Steps past the value so that the loop does not read it as an option. Whatever follows is
        // taken, even if it starts with dashes.
        const char* value = argv[++i];
        if (arg == "--lang") {
            options->language = value;
        } else if (arg == "--kind") {
            // The limit is SHRT_MAX because main narrows the kind to a SHORT.
            if (!ParseLong(value, 0, SHRT_MAX, &options->kind)) {
                std::fprintf(stderr, "quizzle-render: --kind wants a number from 0 to %d, not '%s'\n", SHRT_MAX,
                             value);
                return 2;
            }
            options->haveKind = true;
        } else if (arg == "--profile") {
            options->profile = value;
        } else if (arg == "--seed") {
            long seed = 0;
            if (!ParseLong(value, 0, UINT32_MAX, &seed)) {
                std::fprintf(stderr, "quizzle-render: --seed wants a number from 0 to %u, not '%s'\n",
                             static_cast<unsigned>(UINT32_MAX), value);
                return 2;
            }
            options->seed = static_cast<uint32_t>(seed);
        } else if (arg == "--size") {
            if (!ParseSize(value, &options->width, &options->height)) {
                std::fprintf(stderr, "quizzle-render: --size wants WxH (1 to 10000 each), not '%s'\n", value);
                return 2;
            }
        } else if (arg == "--png") {
            options->png = value;
        } else if (arg == "--worksheet") {
            if (!ParseLong(value, WorksheetMinQuestions, WorksheetMaxQuestions, &options->worksheet)) {
                std::fprintf(stderr, "quizzle-render: --worksheet wants a number of questions from %d to %d, not '%s'\n",
                             static_cast<int>(WorksheetMinQuestions), static_cast<int>(WorksheetMaxQuestions), value);
                return 2;
            }
        } else if (arg == "--pdf") {
            options->pdf = value;
        } else if (arg == "--check") {
            options->check = value;
        } else {
            options->journal = value;
        }
    }
    // Any one of the three worksheet options makes this a worksheet run, so --no-key alone is told
    // what it lacks instead of being ignored.
    if (options->worksheet != 0 || !options->pdf.empty() || options->noKey) {
        if (options->worksheet == 0 || options->pdf.empty()) {
            std::fprintf(stderr, "quizzle-render: a worksheet needs both --worksheet N and --pdf FILE\n");
            return 2;
        }
        // These options concern the drawing of a single question, and main returns with the sheet
        // before it gets there.
        if (options->haveKind || options->answer || options->fit || !options->png.empty() || !options->journal.empty() ||
            options->answerBox || options->expected || options->check) {
            std::fprintf(stderr, "quizzle-render: --worksheet takes only --pdf, --profile, --seed and --no-key\n");
            return 2;
        }
        // A worksheet run is complete without --kind, so it has to leave before the check below.
        return -1;
    }
    if (!options->haveKind) {
        std::fprintf(stderr, "quizzle-render: --kind is required\n");
        Usage(stderr);
        return 2;
    }
    return -1;
}

// Stands in for the person at the screen: closes the product information,
// answers message boxes with their first button and gives the file dialog
// the profile to open. Message boxes are told on stderr.
void InstallModalHandler(const std::string& profilePath)
{
    // The path is copied into the handler, which goes on being called long after this function has
    // returned.
    pmtest::SetModalHandler([profilePath](const pmtest::ModalRequest& request) -> ULONG {
        switch (request.kind) {
        case pmtest::ModalRequest::MessageBox:
            std::fprintf(stderr, "quizzle-render: message: %s: %s\n", request.caption.c_str(),
                         request.text.c_str());
            return MBID_OK;
        case pmtest::ModalRequest::FileDialog:
            // Without a profile there is nothing to choose, so a file dialog is cancelled.
            if (!request.fileDlg || profilePath.empty())
                return DID_CANCEL;
            std::snprintf(request.fileDlg->szFullFile, sizeof(request.fileDlg->szFullFile), "%s",
                          profilePath.c_str());
            request.fileDlg->lReturn = DID_OK;
            return DID_OK;
        case pmtest::ModalRequest::Dialog:
            break;
        }
        return DID_OK;
    });
}

// Opens the profile by the menu command: the program shows its file dialog, the handler from
// InstallModalHandler fills in the path, and the program loads the file. The command's result is
// not used; success shows in CurrentFileName having become this very path, so path must be spelled
// as the handler gives it.
bool OpenProfileFile(const std::string& path)
{
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(1200), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    return path == CurrentFileName;
}

// Sends WM_PAINT straight to the window instead of waiting for the queue, so the drawing is
// finished when this returns.
void Paint()
{
    WinInvalidateRect(MainClient, nullptr, FALSE);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
}

// Why a name takes no worksheet, where it is something other than a file
// or a place for a new one; empty when the name itself is no reason.
std::string WhyNoSheet(const std::string& path)
{
    // Asks about the name without opening it, so a pipe or a device cannot hold the program up
    // here.
    FILESTATUS3 status{};
    const APIRET rc = DosQueryPathInfo(path.c_str(), FIL_STANDARD, &status, sizeof status);
    if (rc == ERROR_FILE_NOT_FOUND)
        return "";
    if (rc == ERROR_ACCESS_DENIED)
        return "a link there may not be followed";
    if (rc == ERROR_PATH_NOT_FOUND)
        return "no such folder, or a link to nothing";
    if (rc == NO_ERROR && status.attrFile == FILE_DIRECTORY)
        return "it is a folder";
    if (rc == NO_ERROR && status.attrFile == FILE_SPECIAL)
        return "it is not a regular file (a device, a pipe or a socket)";
    return "";
}

// Writes the worksheet; the exit code.
int MakeSheet(const Options& options)
{
    WorksheetRequest request = {};
    request.questions = static_cast<LONG>(options.worksheet);
    WorksheetDefaultTitle(request.title, sizeof(request.title));
    WorksheetDate(request.date, sizeof(request.date));
    // The clock's value is stored in the request and printed at the end, so a sheet made without
    // --seed can be made again with it.
    request.seed = options.seed ? *options.seed : static_cast<ULONG>(std::time(nullptr));
    request.answerKey = options.noKey ? FALSE : TRUE;
    WorksheetSummary summary = {};
    // Returns 0 for success or else a message id, which is then used to load the text to print.
    const ULONG failure = MakeWorksheet(request, options.pdf.c_str(), &summary);
    if (failure != 0) {
        CHAR text[256] = "";
        WinLoadMessage(AnchorBlock, NULLHANDLE, failure, sizeof(text), text);
        // Only a failure to open the output is looked into further; for other failures the name is
        // not the cause and the message stands alone.
        const std::string why = failure == MSG_WORKSHEET_CANNOT_OPEN_OUTPUT ? WhyNoSheet(options.pdf) : "";
        std::fprintf(stderr, "quizzle-render: %s (%s)%s%s\n", text, options.pdf.c_str(), why.empty() ? "" : ": ",
                     why.c_str());
        return 1;
    }
    std::printf("%s: %ld questions on %ld pages, answer key on %ld pages, seed %lu\n", options.pdf.c_str(),
                static_cast<long>(summary.questions), static_cast<long>(summary.pages),
                static_cast<long>(summary.keyPages), static_cast<unsigned long>(request.seed));
    return 0;
}

// The verdict line the child would read at her first try; the exit code.
int PrintVerdict(const std::string& typed)
{
    // Compares with the global ExpectedAnswer, so main calls this after the question has been
    // painted. The result 3 keeps a right value in the wrong form apart from a wrong answer, and 2
    // is left to faulty arguments.
    const AnswerCheck check = CheckAnswer(ExpectedAnswer, typed.c_str());
    std::printf("%s\n", check.Message);
    switch (check.Verdict) {
    case VerdictRight:
        return 0;
    case VerdictForm:
        return 3;
    case VerdictWrong:
    case VerdictUnreadable:
        break;
    }
    return 1;
}

}  // namespace

// The order matters: arguments and profile are checked before the program starts, and the handler
// and settings are in place by then. Next come the profile, the window size and the answer line,
// since each can affect what is drawn. The question is painted last, and its results are written
// from that final state.
int main(int argc, char** argv)
{
    Options options;
    const int parsed = ParseArguments(argc, argv, &options);
    // 0 after --help and 2 after a fault both end the run here; -1 lets it go on.
    if (parsed >= 0)
        return parsed;

    std::string profilePath;
    if (!options.profile.empty()) {
        // A missing or unreadable profile is reported before anything has been started.
        const QFileInfo info(QString::fromLocal8Bit(options.profile.c_str()));
        if (!info.isFile() || !info.isReadable()) {
            std::fprintf(stderr, "quizzle-render: cannot read the profile '%s'\n", options.profile.c_str());
            return 1;
        }
        // Made absolute because OpenProfileFile compares it with the name the program ends up
        // with.
        profilePath = info.absoluteFilePath().toLocal8Bit().toStdString();
    }

    // Qt reads this variable when the application object is created, so it has to be set before
    // the start. A platform the user has chosen is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come before QuizzleStart, so that a dialog shown during the start is answered instead
    // of waiting for a person.
    InstallModalHandler(profilePath);
    // A render is the same on every machine: the user's settings stay out.
    pmtest::UseSettingsFolder(nullptr);

    // Stays null without --lang, which leaves the choice to the desktop's language.
    SetCommandLineLanguage(options.language);
    const int start = QuizzleStart();
    if (start != 0) {
        std::fprintf(stderr, "quizzle-render: the program did not start (exit code %d)\n", start);
        return start;
    }
    if (!profilePath.empty() && !OpenProfileFile(profilePath)) {
        std::fprintf(stderr, "quizzle-render: the profile '%s' was not opened\n", options.profile.c_str());
        return 1;
    }
    if (!pmtest::SizeClientArea(MainFrame, MainClient, options.width, options.height)) {
        std::fprintf(stderr, "quizzle-render: the client area could not be made %dx%d\n", options.width,
                     options.height);
        return 1;
    }
    // The question has the whole client, as the drawers' journals expect,
    // unless the answer line is asked for.
    if (!options.answerBox && WinIsWindowVisible(AnswerLine))
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(CmdAnswerBox), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    // Whatever the platform still has to paint is painted now, before the
    // question exists, so that the paints below are the only ones of it.
    QCoreApplication::processEvents();

    if (options.worksheet != 0)
        return MakeSheet(options);

    const SHORT kind = static_cast<SHORT>(options.kind);
    // An unknown kind is only reported: the run goes on and still writes the files asked for.
    if (kind != 0 && !FindQuestionKind(kind))
        std::fprintf(stderr, "quizzle-render: %d is no question kind; nothing is drawn\n", kind);
    // Seeded after the start and the pending paints, so that random numbers drawn there do not
    // shift the question.
    if (options.seed)
        QuizzleSeed(*options.seed);
    LayoutForReading = options.fit ? 1 : 0;
    // These globals tell the next paint what to draw, with a new question wanted and the answer
    // hidden. They are set after processEvents so that a leftover paint cannot use them up.
    CurrentKind = kind;
    AnswerReal = 0.0;
    AnswerValue = {0, 0, 0};
    NewQuestion = 1;
    ShowAnswer = 0;

    pmtest::Journal journal;
    // The question is first painted without its answer and then again with it, as the program
    // would show it in turn.
    if (options.answer) {
        Paint();
        ShowAnswer = 1;
    }
    // Attached after that first paint, so the journal holds one paint even with --answer. Both
    // windows write to the same journal, and the names "main" and "teacher" tell their calls
    // apart.
    pmtest::AttachJournal(MainPS, "main", &journal);
    pmtest::AttachJournal(TeacherPS, "teacher", &journal);
    Paint();
    // Detached at once, so that saving the image or anything later cannot add to the journal.
    pmtest::AttachJournal(MainPS, "main", nullptr);
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);

    std::string lines = journal.ToJsonLines();
    // Ends the last line, while a journal without calls stays an empty file.
    if (!lines.empty() && lines.back() != '\n')
        lines += '\n';
    int result = 0;
    if (options.expected) {
        char typed[512];
        FormatExpectedAnswer(ExpectedAnswer, typed, sizeof(typed));
        std::printf("%s\n", typed);
    }
    // A failed write below replaces this result with 1, so 0 or 3 also means that the files were
    // written.
    if (options.check)
        result = PrintVerdict(*options.check);
    std::string why;
    // A journal that cannot be written does not stop the image from being tried; either failure
    // makes the exit code 1.
    if (!options.journal.empty() && !pmtest::WriteWholeFile(options.journal.c_str(), lines.data(), lines.size(), &why)) {
        std::fprintf(stderr, "quizzle-render: cannot write the journal '%s': %s\n", options.journal.c_str(),
                     why.c_str());
        result = 1;
    }
    if (!options.png.empty() && !pmtest::SaveWindowImage(MainClient, options.png.c_str(), &why)) {
        std::fprintf(stderr, "quizzle-render: cannot write the image '%s': %s\n", options.png.c_str(), why.c_str());
        result = 1;
    }
    return result;
}
