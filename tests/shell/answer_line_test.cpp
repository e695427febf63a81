// The answer line as a child uses it: typing and Enter, choice buttons, the
// verdict in words, the score of a session, and where the line stands.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/win/Window.h"
#include "shell/internal.h"
#include "support/AccessibilityEvents.h"
#include "support/FixedQuestions.h"
#include "support/ProgramFixture.h"

namespace {

// The control is looked up among the children of AnswerLine, so that window must exist first.
// Choice buttons have consecutive ids: IdAnswerChoice + 2 is the third.
HWND LineControl(ULONG id)
{
    return WinWindowFromID(AnswerLine, id);
}

// The buffer holds 255 characters and the closing zero; a longer text would come back cut short.
std::string TextOf(HWND hwnd)
{
    CHAR text[256];
    WinQueryWindowText(hwnd, sizeof(text), text);
    return text;
}

// A position and a size become four edges, with y counted upwards from the bottom of the parent. A
// window at x 10 that is 30 wide gives xLeft 10 and xRight 40. For a control of the line, the
// parent is the line and not the main window.
RECTL RectOf(HWND hwnd)
{
    SWP swp = {};
    WinQueryWindowPos(hwnd, &swp);
    return {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
}

// The comparisons are strict, so buttons that only touch do not overlap: one from 0 to 50 and one
// from 50 to 100 pass.
bool Overlap(const RECTL& a, const RECTL& b)
{
    return a.xLeft < b.xRight && b.xLeft < a.xRight && a.yBottom < b.yTop && b.yBottom < a.yTop;
}

// 89 / 7 = 12 R5.
void EightyNineBySeven()
{
    // Each range has its lower and upper limit set alike, which leaves one pair of numbers to draw
    // and lets a test type a fixed answer.
    StudentProfile.IntDivMinA = StudentProfile.IntDivMaxA = 89;
    StudentProfile.IntDivMinB = StudentProfile.IntDivMaxB = 7;
}

class AnswerLineTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // This command is a switch: here it turns the line on, and sending it once more hides the
        // line again.
        Command(CmdAnswerBox);
        SizeClient(640, 480);
        // Qt gives the keyboard focus only to a widget in the active window, and many tests ask
        // where the focus is.
        QApplication::setActiveWindow(WidgetOf(MainFrame));
        // The tests compare exact counts, so each must begin from an empty score.
        ResetScore();
    }

    // With a single kind switched on, the program has no other to choose from. If the question on
    // screen is still open and the line is on, asking for the next one counts it as skipped.
    void Next(SHORT kind)
    {
        DisableAllKinds();
        *FlagOf(kind) = 1;
        Command(CmdNextQuestion);
        Paint();
    }

    // Typed into the answer box as the child types, then Enter.
    void Type(const char* text)
    {
        QWidget* entry = WidgetOf(LineControl(IdAnswerEntry));
        // A failed assertion returns from Type alone; the test that called it runs on.
        ASSERT_NE(entry, nullptr);
        // Selecting and deleting first makes the try independent of what an earlier one left in
        // the box.
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_Delete);
        const QString typed = QString::fromUtf8(text);
        // One sign at or above 0x80 is enough to send the whole text through insert. "12 r 5" is
        // typed key by key, while a product with the times sign U+00D7 is not.
        bool ascii = true;
        for (QChar c : typed)
            ascii = ascii && c.unicode() < 0x80;
        // Signs no key gives come in as pasted.
        if (ascii)
            QTest::keyClicks(entry, typed);
        else
            qobject_cast<QLineEdit*>(entry)->insert(typed);
        QTest::keyClick(entry, Qt::Key_Return);
        Pump();
    }

    // The click message goes straight to the button, so neither the mouse nor the focus matters.
    // The index counts from 0, as ExpectedAnswer.Correct does.
    void Choose(int index)
    {
        WinSendMsg(LineControl(IdAnswerChoice + index), BM_CLICK, MPVOID(), MPVOID());
        Pump();
    }

    static std::string Verdict()
    {
        return AnswerLineVerdict();
    }
};

TEST_F(AnswerLineTest, NextQuestionPutsTheFocusInTheBox)
{
    Next(703);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), LineControl(IdAnswerEntry));
    EXPECT_TRUE(WinIsWindowVisible(LineControl(IdAnswerEntry)));
    EXPECT_FALSE(WinIsWindowVisible(LineControl(IdAnswerChoice)));
    EXPECT_EQ(Verdict(), "Type your answer and press Enter.");
}

TEST_F(AnswerLineTest, ARightAnswerIsToldShowsTheAnswerAndHandsOnToNextQuestion)
{
    EightPlusEight();
    Next(703);
    Type("16");
    EXPECT_EQ(Verdict(), "Right!");
    EXPECT_EQ(ShowAnswer, 1);
    EXPECT_EQ(SessionScore.FirstTry, 1);
    EXPECT_EQ(SessionScore.Streak, 1);
    // The focus leaves the box for a button of MainClient, outside the line. That is why a second
    // Enter from the child asks the next question.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(MainClient, CmdNextQuestion));
    // Done is done: the box takes nothing more, and Enter goes on to the
    // next question.
    EXPECT_FALSE(WidgetOf(LineControl(IdAnswerEntry))->isEnabled());
    QTest::keyClick(WidgetOf(WinWindowFromID(MainClient, CmdNextQuestion)), Qt::Key_Return);
    Pump();
    Paint();
    EXPECT_EQ(ShowAnswer, 0);
    EXPECT_EQ(Verdict(), "Type your answer and press Enter.");
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), LineControl(IdAnswerEntry));
    // Still 1: leaving a finished question adds nothing to the score a second time.
    EXPECT_EQ(SessionScore.FirstTry, 1);
}

TEST_F(AnswerLineTest, TheSecondWrongTryShowsTheAnswer)
{
    EightPlusEight();
    Next(703);
    Type("15");
    EXPECT_EQ(Verdict(), "Not yet. Try again.");
    EXPECT_EQ(ShowAnswer, 0);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), LineControl(IdAnswerEntry));
    Type("17");
    EXPECT_EQ(Verdict(), "Not quite. The answer is 16.");
    EXPECT_EQ(ShowAnswer, 1);
    EXPECT_EQ(SessionScore.Shown, 1);
    // A question whose answer had to be shown counts under Shown alone, so both counts of right
    // answers stay at 0.
    EXPECT_EQ(SessionScore.FirstTry + SessionScore.AfterRetry, 0);
}

TEST_F(AnswerLineTest, TypingAgainAfterAWrongTryReplacesIt)
{
    EightPlusEight();
    Next(703);
    QWidget* entry = WidgetOf(LineControl(IdAnswerEntry));
    // The keys are sent directly because Type would empty the box itself and hide whether the
    // program lets new typing replace the "15".
    QTest::keyClicks(entry, "15");
    QTest::keyClick(entry, Qt::Key_Return);
    Pump();
    ASSERT_EQ(Verdict(), "Not yet. Try again.");
    QTest::keyClicks(entry, "16");
    QTest::keyClick(entry, Qt::Key_Return);
    Pump();
    EXPECT_EQ(Verdict(), "Right!");
    EXPECT_EQ(SessionScore.AfterRetry, 1);
}

TEST_F(AnswerLineTest, TheRightValueInAnotherFormIsNoWrongTry)
{
    EightyNineBySeven();
    Next(704);
    Type("12");
    EXPECT_EQ(Verdict(), "Right quotient: now give the remainder too.");
    Type("twelve");
    EXPECT_EQ(Verdict(), "That is not a number I can read.");
    Type("12 r 5");
    EXPECT_EQ(Verdict(), "Right!");
    // Three entries were made, yet this is a first try: neither the bare quotient nor the
    // unreadable word used one up. Had they counted as wrong, the second would have ended the
    // question.
    EXPECT_EQ(SessionScore.FirstTry, 1);
}

TEST_F(AnswerLineTest, SignsOutsideTheProgramsCodePageReachTheChecker)
{
    Next(404);
    ASSERT_EQ(ExpectedAnswer.Form, AnswerList);
    std::string product;
    // The factors are joined from last to first, so this also checks that their order does not
    // matter: items 2, 3 and 7 are typed as 7 × 3 × 2. The test on i leaves out the sign after the
    // final factor.
    for (int i = ExpectedAnswer.ItemCount - 1; i >= 0; i--)
        product += std::to_string(ExpectedAnswer.Items[i]) + (i > 0 ? " \xC3\x97 " : "");
    Type(product.c_str());
    EXPECT_EQ(Verdict(), "Right!") << product;
}

TEST_F(AnswerLineTest, ChoicesAreButtonsAndTheFirstHasTheFocus)
{
    Next(801);
    ASSERT_EQ(ExpectedAnswer.Form, AnswerChoice);
    EXPECT_FALSE(WinIsWindowVisible(LineControl(IdAnswerEntry)));
    EXPECT_TRUE(WinIsWindowVisible(LineControl(IdAnswerChoice)));
    EXPECT_TRUE(WinIsWindowVisible(LineControl(IdAnswerChoice + 1)));
    EXPECT_FALSE(WinIsWindowVisible(LineControl(IdAnswerChoice + 2)));
    EXPECT_EQ(TextOf(LineControl(IdAnswerChoice)), "Yes");
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), LineControl(IdAnswerChoice));
    const int right = ExpectedAnswer.Correct;
    // There are just two choices, 0 and 1, so 1 - right is the wrong one.
    Choose(1 - right);
    EXPECT_EQ(Verdict(), "Not yet. Try again.");
    Choose(right);
    EXPECT_EQ(Verdict(), "Right!");
    EXPECT_EQ(SessionScore.AfterRetry, 1);
}

TEST_F(AnswerLineTest, EnterPressesTheFocusedChoice)
{
    Next(801);
    QWidget* first = WidgetOf(LineControl(IdAnswerChoice));
    ASSERT_NE(first, nullptr);
    QTest::keyClick(first, Qt::Key_Return);
    Pump();
    // Enter picks choice 0 because that button has the focus. Whether this is right depends on the
    // question, so the expected verdict is worked out from ExpectedAnswer.
    EXPECT_EQ(Verdict(), ExpectedAnswer.Correct == 0 ? "Right!" : "Not yet. Try again.");
}

TEST_F(AnswerLineTest, TheScoreOfAScriptedSession)
{
    EightPlusEight();
    struct Step {
        const char* name;
        std::vector<const char*> typed;  // tries in order
        bool pressAnswer;
    };
    const Step steps[] = {
        {"right at once", {"16"}, false},
        {"right after a retry", {"15", "16"}, false},
        {"two wrong tries", {"1", "2"}, false},
        {"shown before any try", {}, true},
        {"one wrong try then Answer", {"3"}, true},
        {"skipped", {}, false},
        {"a try that is no number, then skipped", {"sixteen"}, false},
        {"right at once again", {"16"}, false},
        {"and again", {"16"}, false},
    };
    for (const Step& step : steps) {
        // Asking comes first in each round, so a question left open by one step is counted as
        // skipped when the next step begins.
        Next(703);
        for (const char* typed : step.typed)
            Type(typed);
        if (step.pressAnswer) {
            Command(CmdAnswer);
            Paint();
        }
    }
    Next(703);  // the last one is finished, so this counts nothing
    // The nine steps add up as 3 + 1 + 3 + 2. Shown takes in the two wrong tries and both uses of
    // Answer; Skipped takes in the step with "sixteen", since an unreadable entry does not finish
    // a question.
    EXPECT_EQ(SessionScore.FirstTry, 3);
    EXPECT_EQ(SessionScore.AfterRetry, 1);
    EXPECT_EQ(SessionScore.Shown, 3);
    EXPECT_EQ(SessionScore.Skipped, 2);
    // Only the last two steps are in the row, as the steps between them and the first right answer
    // broke it.
    EXPECT_EQ(SessionScore.Streak, 2);
    const std::string score = TextOf(LineControl(IdAnswerScore));
    EXPECT_EQ(score, "Right at the first try: 3   After a retry: 1   Shown: 3   Skipped: 2   In a row: 2");
}

TEST_F(AnswerLineTest, NewStartsANewScoreAndTheTeacherWindowIsLeftAlone)
{
    EightPlusEight();
    Next(703);
    Type("16");
    ASSERT_EQ(SessionScore.FirstTry, 1);
    Paint();
    const std::vector<std::string> teacher = TextsOf(Teacher("text"));
    Command(CmdNew);
    EXPECT_EQ(SessionScore.FirstTry, 0);
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the text and ignores the other counts.
    EXPECT_EQ(TextOf(LineControl(IdAnswerScore)).rfind("Right at the first try: 0", 0), 0u);
    Paint();
    EXPECT_EQ(TextsOf(Teacher("text")), teacher);
}

TEST_F(AnswerLineTest, TheQuestionAndTheTeacherWindowStandAboveTheLine)
{
    for (SHORT kind : {SHORT(604), SHORT(703), SHORT(203)}) {
        Next(kind);
        const RECTL line = RectOf(AnswerLine);
        EXPECT_EQ(line.yBottom, 0);
        EXPECT_EQ(line.xRight, 640);
        EXPECT_GE(RectOf(TeacherFrame).yBottom, line.yTop) << kind;
        // A question that needs more rows of choices is painted twice in
        // one paint; what is seen is the last.
        size_t last = 0;
        // The last fillrect in the main window marks where its final painting starts. Without any,
        // last stays 0 and the whole journal is checked.
        for (size_t i = 0; i < journal.entries.size(); i++) {
            if (journal.entries[i].ps == "main" && journal.entries[i].op == "fillrect")
                last = i;
        }
        for (size_t i = last; i < journal.entries.size(); i++) {
            const JournalEntry& entry = journal.entries[i];
            if (entry.ps != "main" || (entry.op != "text" && entry.op != "line"))
                continue;
            // Every point of a text or line must lie at or above the top of the answer line, or
            // the line would cover part of the question.
            for (const auto& point : entry.points)
                EXPECT_GE(point.y, line.yTop) << kind << " " << entry.op << " " << entry.text;
        }
    }
}

TEST_F(AnswerLineTest, ManyChoicesWrapInsideTheLineWithoutOverlapping)
{
    for (LONG width : {640L, 400L}) {
        SizeClient(width, 480);
        Next(604);
        ASSERT_GE(ExpectedAnswer.ChoiceCount, 10);
        const RECTL line = RectOf(AnswerLine);
        // The verdict's row stands on the score's, as high as it.
        const RECTL score = RectOf(LineControl(IdAnswerScore));
        // With a score row from 5 to 25 the height is 20, so the verdict's row ends at 45 and
        // buttons may start there.
        const LONG verdictTop = score.yTop + (score.yTop - score.yBottom);
        std::vector<RECTL> buttons;
        for (int i = 0; i < ExpectedAnswer.ChoiceCount; i++) {
            const RECTL button = RectOf(LineControl(IdAnswerChoice + i));
            EXPECT_GE(button.xLeft, 0) << width << " " << i;
            // Button edges are relative to the line, so they are held against its width and height
            // and not against its edges in the main window.
            EXPECT_LE(button.xRight, line.xRight - line.xLeft) << width << " " << i;
            EXPECT_GE(button.yBottom, verdictTop) << width << " " << i;
            EXPECT_LE(button.yTop, line.yTop - line.yBottom) << width << " " << i;
            // Each button is compared with those before it, which covers every pair once.
            for (const RECTL& other : buttons)
                EXPECT_FALSE(Overlap(button, other)) << width << " " << i;
            buttons.push_back(button);
        }
    }
}

TEST_F(AnswerLineTest, AnswerBoxOffGivesTheQuestionTheWholeWindowAndCountsNothing)
{
    Command(CmdAnswerBox);
    Pump();
    EXPECT_FALSE(WinIsWindowVisible(AnswerLine));
    const HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    // TRUE makes the menu search its submenus too; a result of 0 under the MIA_CHECKED mask means
    // that the item has no check mark.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(CmdAnswerBox, TRUE),
                                      MPFROMLONG(MIA_CHECKED))),
              0);
    EXPECT_EQ(RectOf(TeacherFrame).yBottom, 0);
    Next(703);
    // The second call leaves the first question unanswered, which would count as skipped if the
    // line were on.
    Next(703);
    EXPECT_EQ(SessionScore.Skipped, 0);
    // On again, it takes the question on screen.
    Command(CmdAnswerBox);
    Pump();
    Paint();
    EXPECT_TRUE(WinIsWindowVisible(AnswerLine));
    EXPECT_EQ(Verdict(), "Type your answer and press Enter.");
    EXPECT_GE(RectOf(TeacherFrame).yBottom, RectOf(AnswerLine).yTop);
}

TEST_F(AnswerLineTest, AScreenReaderReadsTheVerdict)
{
    EightPlusEight();
    Next(703);
    Type("15");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(AnswerLine));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "Answer box");
    // The name stays "Answer box" whatever happens, so the changing verdict has to be read through
    // the text interface.
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "Not yet. Try again.");
}

TEST_F(AnswerLineTest, NoQuestionNothingToCheck)
{
    // With no kind switched on, the command has nothing to ask, and the line must say so and
    // switch its check button off.
    DisableAllKinds();
    Command(CmdNextQuestion);
    Paint();
    EXPECT_EQ(Verdict(), "Press Next Question for a question.");
    EXPECT_FALSE(WidgetOf(LineControl(IdAnswerCheck))->isEnabled());
}

}  // namespace

namespace {

// Under an accessibility bus: the verdict's change reaches a screen reader.
class AnswerLineEventTest : public AnswerLineTest {
protected:
    void SetUp() override
    {
        AnswerLineTest::SetUp();
        // Listening begins after the base has set up the program, so its start is not recorded.
        LISTEN_LIKE_A_SCREEN_READER();
    }
    void TearDown() override
    {
        // The handler belongs to the whole process; a null one removes it, so that later tests do
        // not report to it.
        QAccessible::installUpdateHandler(nullptr);
        AnswerLineTest::TearDown();
    }
};

TEST_F(AnswerLineEventTest, TheVerdictIsTold)
{
    EightPlusEight();
    Next(703);
    // Events from asking the question are dropped, which leaves only those the wrong try causes.
    SeenEvents().clear();
    Type("15");
    // The line is live: its new words are shown to the screen reader as a
    // notice of their own, which it speaks wherever the focus is.
    bool told = false;
    // One matching event among any number is enough. It must carry no object, which tells the
    // notice from the showing of an ordinary widget.
    for (const SeenEvent& event : SeenEvents())
        told = told || (event.type == QAccessible::ObjectShow && !event.object && event.name == "Not yet. Try again.");
    EXPECT_TRUE(told);
}

}  // namespace
