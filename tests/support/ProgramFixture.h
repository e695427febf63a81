#pragma once
// The program fixture: the real program started without a person, its modal
// requests answered from queues, a question painted on demand with both
// windows' drawing in one journal, and lookups in that journal. The fixtures
// of the shell, the profile and the calculator build on it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "support/ExactAnswers.h"

using pmtest::JournalEntry;

inline std::vector<JournalEntry> Select(const pmtest::Journal& journal, const std::string& ps, const std::string& op,
                                        const std::string& color = "")
{
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : journal.entries) {
        if (entry.ps == ps && entry.op == op && (color.empty() || entry.color == color))
            found.push_back(entry);
    }
    return found;
}

inline std::vector<std::string> TextsOf(const std::vector<JournalEntry>& entries)
{
    std::vector<std::string> texts;
    for (const JournalEntry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

// Every flag of the 68 kinds off; the ranges keep their values.
inline void DisableAllKinds()
{
    for (const QuestionKind& entry : QuestionKinds)
        StudentProfile.*entry.flag = 0;
}

inline USHORT* FlagOf(SHORT kind)
{
    const QuestionKind* entry = FindQuestionKind(kind);
    return entry ? &(StudentProfile.*entry->flag) : nullptr;
}

inline void PumpMessages()
{
    for (int i = 0; i < 5; i++)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Whether the platform logged this event (a message box, an alarm, a help panel).
inline bool HasEvent(const std::string& text)
{
    const std::vector<std::string>& events = pmtest::Events();
    return std::find(events.begin(), events.end(), text) != events.end();
}

// The events that begin with one of the table's texts (or one of
// `alsoWatched`) are exactly the table's rows, in its order.
inline ::testing::AssertionResult EventSequence(const std::vector<std::string>& expected,
                                                const std::vector<std::string>& alsoWatched = {})
{
    const auto begins = [](const std::string& event, const std::string& prefix) {
        return event.rfind(prefix, 0) == 0;
    };
    const auto rowOf = [&](const std::string& event) -> const std::string* {
        for (const std::vector<std::string>* table : {&expected, &alsoWatched}) {
            for (const std::string& row : *table) {
                if (begins(event, row))
                    return &row;
            }
        }
        return nullptr;
    };
    std::vector<std::string> seen;
    for (const std::string& event : pmtest::Events()) {
        if (rowOf(event))
            seen.push_back(event);
    }
    bool same = seen.size() == expected.size();
    for (size_t i = 0; same && i < seen.size(); i++)
        same = begins(seen[i], expected[i]);
    if (same)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "expected";
    for (const std::string& row : expected)
        failure << " [" << row << "]";
    failure << ", seen";
    for (const std::string& event : seen)
        failure << " [" << event << "]";
    return failure;
}

// The real program without a person. Every modal request is kept in
// `requests` and answered: by `onModal` when it is set; otherwise a file
// dialog takes the next of `fileAnswers` (cancelled when there is none or it
// is empty), a message box the next of `boxAnswers` (OK when there is none),
// and any other dialog is closed with DID_OK. SetUp starts the program with
// a 640 x 480 client; a fixture that must act before the start overrides it
// and calls InstallModalHandler and Start itself.
//
// Each test has a configuration folder of its own, so it starts from the
// default settings and what it keeps is seen by nothing else; `settingsFolder`
// is where the user profile (quizzle/quizzle.conf) goes.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quizzle-config-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            settingsFolder = pattern;
        pmtest::UseSettingsFolder(settingsFolder.empty() ? nullptr : settingsFolder.c_str());
    }
    ~ProgramTest() override
    {
        pmtest::UseSettingsFolder(nullptr);
        std::error_code ignored;
        if (!settingsFolder.empty())
            std::filesystem::remove_all(settingsFolder, ignored);
    }

    void SetUp() override
    {
        InstallModalHandler();
        Start();
        SizeClient(640, 480);
    }

    void InstallModalHandler()
    {
        pmtest::SetModalHandler([this](const pmtest::ModalRequest& request) -> ULONG { return Answer(request); });
    }

    // The drawers' tests compare positions with those the drawer gives, so
    // the program starts without its layout for reading and without the
    // answer line; the tests of those switch them on.
    void Start()
    {
        ASSERT_EQ(QuizzleStart(), 0);
        LayoutForReading = 0;
        LargeQuestions = 1;
        PumpMessages();
        if (WinIsWindowVisible(AnswerLine))
            Command(CmdAnswerBox);
        PumpMessages();
    }

    static void Pump() { PumpMessages(); }

    // With pump false no queued paint runs, so the layout values of the
    // resize are still in place afterwards. Otherwise the first paint after
    // the resize is made here, whether or not the pump reached it, so that
    // every paint of the test starts from the same line step.
    static void SizeClient(LONG width, LONG height, bool pump = true)
    {
        ASSERT_TRUE(pmtest::SizeClientArea(MainFrame, MainClient, width, height, pump));
        if (pump) {
            Pump();
            WinInvalidateRect(MainClient, nullptr, FALSE);
            WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
        }
    }

    static void Command(USHORT id)
    {
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    }

    // One paint of the main window, journalled.
    void Paint()
    {
        journal.Clear();
        pmtest::AttachJournal(MainPS, "main", &journal);
        pmtest::AttachJournal(TeacherPS, "teacher", &journal);
        WinInvalidateRect(MainClient, nullptr, FALSE);
        WinSendMsg(MainClient, WM_PAINT, MPVOID(), MPVOID());
        pmtest::AttachJournal(MainPS, "main", nullptr);
        pmtest::AttachJournal(TeacherPS, "teacher", nullptr);
    }

    // Only `kind` enabled; "Next Question" and its paint, then, with
    // `answer`, "Answer" and its paint.
    void Ask(SHORT kind, bool answer)
    {
        DisableAllKinds();
        if (kind != 0)
            *FlagOf(kind) = 1;
        Command(1);
        Paint();
        if (answer) {
            Command(26);
            Paint();
        }
    }

    std::vector<JournalEntry> Main(const std::string& op, const std::string& color = "") const
    {
        return Select(journal, "main", op, color);
    }
    std::vector<JournalEntry> Teacher(const std::string& op) const { return Select(journal, "teacher", op); }

    // The next file dialog is closed with OK on this name, or cancelled.
    void ChooseFile(const std::string& path) { fileAnswers.push_back(path); }
    void CancelFileDialog() { fileAnswers.push_back(std::nullopt); }
    // The next message box is answered with this button.
    void AnswerBox(ULONG button) { boxAnswers.push_back(button); }

    std::vector<const pmtest::ModalRequest*> RequestsOf(pmtest::ModalRequest::Kind kind) const
    {
        std::vector<const pmtest::ModalRequest*> found;
        for (const pmtest::ModalRequest& request : requests) {
            if (request.kind == kind)
                found.push_back(&request);
        }
        return found;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const pmtest::ModalRequest* request : RequestsOf(pmtest::ModalRequest::MessageBox))
            texts.push_back(request->text);
        return texts;
    }

    // What a file dialog was opened with.
    struct FileDialogSeen {
        std::string initialName;
        std::string title;
        std::string okText;
        ULONG flags;
    };

    std::string settingsFolder;
    pmtest::Journal journal;
    std::vector<pmtest::ModalRequest> requests;
    std::function<ULONG(const pmtest::ModalRequest&)> onModal;
    std::vector<FileDialogSeen> fileDialogs;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<ULONG> boxAnswers;
    // Runs inside a file dialog, before it is answered (for instance to press its Help button).
    std::function<void(const pmtest::ModalRequest&)> insideFileDialog;

private:
    ULONG Answer(const pmtest::ModalRequest& request)
    {
        requests.push_back(request);
        if (onModal)
            return onModal(request);
        switch (request.kind) {
        case pmtest::ModalRequest::FileDialog:
            return AnswerFileDialog(request);
        case pmtest::ModalRequest::MessageBox: {
            if (boxAnswers.empty())
                return MBID_OK;
            const ULONG button = boxAnswers.front();
            boxAnswers.pop_front();
            return button;
        }
        default:
            return DID_OK;
        }
    }

    ULONG AnswerFileDialog(const pmtest::ModalRequest& request)
    {
        FILEDLG* dialog = request.fileDlg;
        fileDialogs.push_back({dialog->szFullFile, dialog->pszTitle ? dialog->pszTitle : "",
                               dialog->pszOKButton ? dialog->pszOKButton : "", dialog->fl});
        if (insideFileDialog)
            insideFileDialog(request);
        if (fileAnswers.empty())
            return DID_CANCEL;
        const std::optional<std::string> name = fileAnswers.front();
        fileAnswers.pop_front();
        if (!name)
            return DID_CANCEL;
        std::snprintf(dialog->szFullFile, sizeof(dialog->szFullFile), "%s", name->c_str());
        return DID_OK;
    }
};

// The line step and digit width the integer drawer works with: the large
// font's, reduced as the drawer does. Leaves the default font selected, as
// every paint does.
struct DrawerMetrics {
    LONG ch;
    LONG cw;
};

inline DrawerMetrics IntegerDrawerMetrics()
{
    UseLargeFont(MainPS);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(MainPS, 2, "00", TXTBOX_COUNT, box);
    const DrawerMetrics metrics = {CharHeight * 9 / 10, box[TXTBOX_CONCAT].x / 2};
    UseDefaultFont(MainPS);
    return metrics;
}
