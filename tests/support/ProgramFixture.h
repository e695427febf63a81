#pragma once
// The program fixture for the engine, the drawers and the tools: the real
// program started without a person (dialogs closed, message boxes answered
// OK), a question painted on demand with both windows' drawing in one
// journal, and lookups in that journal.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>
#include <string>
#include <vector>

#include "engine/QuestionKinds.h"
#include "engine/engine.h"
#include "platform/pmtest.h"
#include "profile/StudentProfile.h"
#include "shell/shell.h"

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

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
        });
        ASSERT_EQ(QuizzleStart(), 0);
        SizeClient(640, 480);
        Pump();
    }

    static void Pump()
    {
        for (int i = 0; i < 3; i++)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // With pump false no queued paint runs, so the layout values of the
    // resize are still in place afterwards.
    static void SizeClient(LONG width, LONG height, bool pump = true)
    {
        ASSERT_TRUE(pmtest::SizeClientArea(MainFrame, MainClient, width, height, pump));
        if (pump)
            Pump();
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

    pmtest::Journal journal;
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
