// Opens a profile file through File > Open of the running program and paints
// questions from it, with and without the answer; an answer of the integer or
// fraction kinds that is not exact ends the run as a finding.
//
// Input: byte 0 chooses what is asked: 0 to 67 the kind at that place of the
// kind table, 68 every kind in turn, 69 whatever "Next Question" picks from
// the file's own flags. Byte 1: its two low bits choose the size of the main
// window. Bytes 2 to 5 seed the random stream. The rest is the profile file,
// of any length.

#include <QCoreApplication>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/ProfilePages.h"
#include "profile/StudentProfile.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "support/ExactAnswers.h"

namespace {

constexpr size_t ControlBytes = 6;
constexpr int EveryKind = QuestionKindCount;
constexpr int FilesOwnChoice = QuestionKindCount + 1;
// More than scripts/fuzz lets an input be (-max_len).
constexpr size_t LargestProfileFile = 64 * 1024;

struct ClientSize {
    LONG width;
    LONG height;
};
constexpr ClientSize ClientSizes[] = {{640, 480}, {1024, 768}, {800, 580}, {160, 120}};

std::string ProfilePath;
int CurrentSize = -1;
pmtest::Journal Journal;

void Command(USHORT id)
{
    WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

void Paint()
{
    Journal.Clear();
    pmtest::AttachJournal(MainPS, "main", &Journal);
    pmtest::AttachJournal(TeacherPS, "teacher", &Journal);
    WinInvalidateRect(MainClient, nullptr, FALSE);
    WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
    pmtest::AttachJournal(MainPS, "main", nullptr);
    pmtest::AttachJournal(TeacherPS, "teacher", nullptr);
}

// The fraction arithmetic is exact only while every range lies within the
// notebook's limits.
bool RangesWithinLimits()
{
    for (ULONG p = 0; p < ProfilePageCount; p++) {
        const ProfilePage& page = *ProfilePages[p];
        for (ULONG i = 0; i < page.SpinButtonCount; i++) {
            const LONG value = StudentProfile.*page.SpinButtons[i].Field;
            if (value < page.SpinButtons[i].Lower || value > page.SpinButtons[i].Upper)
                return false;
        }
    }
    return true;
}

void Check(bool answerShown, bool fit)
{
    const std::string fault = ExactAnswerFault(CurrentKind, Journal, answerShown, fit);
    if (fault.empty())
        return;
    std::fprintf(stderr, "kind %d%s: %s\n", CurrentKind, answerShown ? " with its answer" : "", fault.c_str());
    std::abort();
}

// The checker reads the input's bytes as what a child typed, and takes the
// expected answer, typed as a child would type it, as right: a question
// whose own answer is refused is a fault. An undefined fraction (a division
// by a zero fraction) has no answer to take.
void CheckTyped(const uint8_t* data, size_t size)
{
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const AnswerCheck check = CheckAnswer(ExpectedAnswer, typed.c_str());
    if (check.Verdict > VerdictUnreadable || check.Message[0] == '\0')
        std::abort();
    if (ExpectedAnswer.Form == AnswerNone || (ExpectedAnswer.Form == AnswerFraction && ExpectedAnswer.Denominator == 0))
        return;
    char own[512];
    FormatExpectedAnswer(ExpectedAnswer, own, sizeof(own));
    const AnswerCheck right = CheckAnswer(ExpectedAnswer, own);
    if (right.Verdict != VerdictRight) {
        std::fprintf(stderr, "kind %d: its own answer '%s' is refused: %s\n", CurrentKind, own, right.Message);
        std::abort();
    }
}

// "Next Question", its paint, "Answer" and its paint.
void AskAndAnswer()
{
    const bool fit = RangesWithinLimits();
    Command(1);
    Paint();
    Check(false, fit);
    Command(26);
    Paint();
    Check(true, fit);
}

void AskOnly(const QuestionKind& kind)
{
    for (const QuestionKind& entry : QuestionKinds)
        StudentProfile.*entry.flag = 0;
    StudentProfile.*kind.flag = 1;
    AskAndAnswer();
}

// Writes the whole input as the profile file; false when the folder cannot
// take it.
bool WriteProfileFile(const std::string& path, const uint8_t* bytes, size_t size)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes, 1, size, out) == size;
    return std::fclose(out) == 0 && written;
}

// A folder that takes the largest profile file the run makes: one in memory
// where there is one, so that a full disk does not end the run; the temporary
// folder otherwise. Empty when none does.
std::string ProfileFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string candidates[] = {"/dev/shm", tmp && *tmp ? tmp : "/tmp"};
    const std::string probe(LargestProfileFile, 'p');
    for (const std::string& candidate : candidates) {
        std::string folder = candidate + "/quizzle-fuzz-XXXXXX";
        if (!mkdtemp(folder.data()))
            continue;
        const std::string path = folder + "/probe";
        const bool takes = WriteProfileFile(path, reinterpret_cast<const uint8_t*>(probe.data()), probe.size());
        std::remove(path.c_str());
        if (takes)
            return folder;
        rmdir(folder.c_str());
    }
    return "";
}

// A profile file that cannot be written is no fault of the program: it is
// told once as a setup error (scripts/fuzz fails on it) and the inputs are
// skipped, so that no finding is made of it.
bool SetUpFailed = false;

void ReportSetUpError(const char* what)
{
    if (!SetUpFailed)
        std::fprintf(stderr, "quizzle-fuzz: setup error: %s: %s\n", what, std::strerror(errno));
    SetUpFailed = true;
}

// A folder in memory would hold its file until the machine restarts.
void RemoveProfileFolder()
{
    std::remove(ProfilePath.c_str());
    rmdir(ProfilePath.substr(0, ProfilePath.rfind('/')).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string folder = ProfileFolder();
    if (folder.empty()) {
        ReportSetUpError("no folder takes the profile file");
        std::exit(1);
    }
    ProfilePath = folder + "/profile.prf";
    pmtest::UseSettingsFolder(nullptr);
    std::atexit(RemoveProfileFolder);
    pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::FileDialog) {
            std::snprintf(request.fileDlg->szFullFile, sizeof(request.fileDlg->szFullFile), "%s", ProfilePath.c_str());
            return DID_OK;
        }
        return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
    });
    if (QuizzleStart() != 0) {
        std::fprintf(stderr, "the program did not start\n");
        std::exit(1);
    }
    // The exact checks read one paint's journal: without the answer line a
    // new question never asks for a second paint to make room for it.
    if (WinIsWindowVisible(AnswerLine))
        Command(CmdAnswerBox);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t control[ControlBytes] = {};
    std::memcpy(control, data, size < ControlBytes ? size : ControlBytes);
    const uint8_t* file = data + (size < ControlBytes ? size : ControlBytes);
    const size_t fileSize = size - (file - data);

    const int sizeChoice = control[1] & 3;
    if (sizeChoice != CurrentSize) {
        CurrentSize = sizeChoice;
        pmtest::SizeClientArea(MainFrame, MainClient, ClientSizes[sizeChoice].width, ClientSizes[sizeChoice].height);
    }

    // Every input starts from the record of a fresh start, so that a finding
    // repeats from its input alone.
    std::memset(&StudentProfile, 0, sizeof(StudentProfile));
    ResetProfile();
    if (!WriteProfileFile(ProfilePath, file, fileSize)) {
        ReportSetUpError(ProfilePath.c_str());
        return 0;
    }
    Command(1200);

    uint32_t seed = 0;
    std::memcpy(&seed, control + 2, sizeof(seed));
    QuizzleSeed(seed);
    const int choice = control[0] % (QuestionKindCount + 2);
    if (choice == FilesOwnChoice) {
        AskAndAnswer();
    } else if (choice == EveryKind) {
        for (const QuestionKind& kind : QuestionKinds)
            AskOnly(kind);
    } else {
        AskOnly(QuestionKinds[choice]);
    }
    CheckTyped(file, fileSize);
    QCoreApplication::processEvents();
    return 0;
}
