// What Orca itself says to a child who practises with Alt+N and Alt+A. Runs
// under support/atspi-session and support/orca-session, which name Orca's
// debug log in QUIZZLE_ORCA_LOG; elsewhere it is skipped.

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/win/Window.h"
#include "support/ProgramFixture.h"

namespace {

class OrcaTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        log_ = qEnvironmentVariable("QUIZZLE_ORCA_LOG");
        if (log_.isEmpty())
            GTEST_SKIP() << "Orca is not listening here (see tests/support/orca-session)";
        // Events reach Orca only through Qt's own update handler, so no
        // recorder is installed here.
        QElapsedTimer waited;
        waited.start();
        while (!QAccessible::isActive() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(QAccessible::isActive()) << "accessibility did not become active on the session's bus";
        QWidget* frame = WindowFromHandle(MainFrame)->widget.data();
        frame->window()->activateWindow();
        QApplication::setActiveWindow(frame->window());
        ASSERT_TRUE(WaitForLog("window:activate")) << "Orca never saw the main window become active";
        Settle();
    }

    // Everything Orca spoke since the last call, utterance by utterance.
    std::vector<std::string> Spoken()
    {
        static const QRegularExpression utterance("SPEECH OUTPUT: '(.*)' ?\\{");
        std::vector<std::string> spoken;
        const QString text = LogText();
        for (const QString& line : text.mid(read_).split('\n'))
            if (const QRegularExpressionMatch match = utterance.match(line); match.hasMatch())
                spoken.push_back(match.captured(1).toStdString());
        read_ = text.size();
        return spoken;
    }

    // Lets Orca ask the program what it needs while it presents an event.
    static void Settle(int milliseconds = 2500)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Keys pressed as a person presses them, so that Orca sees them too.
    static void Press(const QString& keys)
    {
        QProcess press;
        press.start(qEnvironmentVariable("QUIZZLE_PRESS_KEYS"), {keys});
        QElapsedTimer waited;
        waited.start();
        while (!press.waitForFinished(20) && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(press.state(), QProcess::NotRunning) << "the keys were never pressed";
        ASSERT_EQ(press.exitCode(), 0) << press.readAllStandardError().toStdString();
        Settle();
    }

private:
    QString LogText() const
    {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    bool WaitForLog(const QString& text)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (LogText().mid(read_).contains(text))
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return false;
    }

    QString log_;
    qsizetype read_ = 0;
};

std::string Joined(const std::vector<std::string>& spoken)
{
    std::string all;
    for (const std::string& s : spoken)
        all += "[" + s + "] ";
    return all;
}

int Saying(const std::vector<std::string>& spoken, const std::string& words)
{
    int times = 0;
    for (const std::string& s : spoken)
        times += s.find(words) != std::string::npos;
    return times;
}

// One run of Orca for the whole session, so that the test stays short: the
// focus first on "Next Question", then on the question area, then in the
// answer box.
TEST_F(OrcaTest, SpeaksEachQuestionOnceThenOnlyItsAnswer)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 8;
    StudentProfile.IntAddMinB = StudentProfile.IntAddMaxB = 9;
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, WinWindowFromID(MainClient, 1)));
    Settle();
    Spoken();

    Press("alt+n");
    ASSERT_EQ(CurrentKind, 703);
    std::vector<std::string> spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "8 plus 9."), 1) << Joined(spoken);
    EXPECT_EQ(Saying(spoken, "17"), 0) << "the teacher's answer before Alt+A: " << Joined(spoken);
    Press("alt+a");
    spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "Answer: 17."), 1) << Joined(spoken);
    EXPECT_EQ(Saying(spoken, "8 plus 9"), 0) << "the question again: " << Joined(spoken);

    StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 5;
    ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, MainClient));
    Settle();
    spoken = Spoken();
    EXPECT_GE(Saying(spoken, "8 plus 9. Answer: 17."), 1) << "the question area on focus: " << Joined(spoken);
    Press("alt+n");
    spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "5 plus 9."), 1) << Joined(spoken);
    EXPECT_EQ(Saying(spoken, "14"), 0) << "the teacher's answer before Alt+A: " << Joined(spoken);
    Press("alt+a");
    spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "Answer: 14."), 1) << Joined(spoken);
    EXPECT_EQ(Saying(spoken, "5 plus 9"), 0) << "the question again: " << Joined(spoken);

    // With the answer box the focus is in the box after Alt+N, and each
    // verdict is spoken as it is given.
    Command(CmdAnswerBox);
    Settle();
    StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 8;
    Press("alt+n");
    spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "8 plus 9."), 1) << Joined(spoken);
    Press("1");
    Press("5");
    Press("return");
    spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "Not yet. Try again."), 1) << Joined(spoken);
    Press("ctrl+a");
    Press("1");
    Press("7");
    Press("return");
    spoken = Spoken();
    EXPECT_EQ(Saying(spoken, "Right!"), 1) << Joined(spoken);
}

}  // namespace
