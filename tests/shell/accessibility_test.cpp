/*
 * Checks what assistive technology gets from the main window: names, texts, events, keyboard
 * access and the order of focus. The reading tests fix a question's operands, ask it, show its
 * answer and compare the wording through Qt's accessibility interfaces. EventTest records the
 * events sent on the way, to make sure that new text is announced once and a repaint stays silent.
 * The remaining tests use Alt keys, walk the accessibility tree and the focus chain, and open the
 * worksheet dialog.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/Window.h"
#include "resources/ids.h"
#include "support/AccessibilityEvents.h"
#include "support/FixedQuestions.h"
#include "support/ProgramFixture.h"

namespace {

// Accessible name of a window. Without an interface it gives a marker text, so that a comparison
// fails with a readable message instead of a null pointer.
std::string NameOf(HWND hwnd)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(hwnd));
    return iface ? iface->text(QAccessible::Name).toStdString() : "<no interface>";
}

// The whole accessible text, from 0 to the character count. The marker also stands for a widget
// that has an interface but no text interface.
std::string TextOf(HWND hwnd)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(hwnd));
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()).toStdString() : "<no text>";
}

// One question and its readings: question before the answer is shown, answer for the same area
// afterwards, and teacher for the name of the teacher window's client.
struct Reading {
    const char* name;
    SHORT kind;
    void (*setUp)();
    const char* question;
    const char* answer;
    const char* teacher;
};

// Equal minimum and maximum leave one value to draw, so the wording can be compared exactly. The
// other set-up functions work the same way.
void FortyTwoTimesSeven()
{
    StudentProfile.IntMulMinA = StudentProfile.IntMulMaxA = 42;
    StudentProfile.IntMulMinB = StudentProfile.IntMulMaxB = 7;
}

void LongDivision()
{
    StudentProfile.IntDivMinA = StudentProfile.IntDivMaxA = 84;
    StudentProfile.IntDivMinB = StudentProfile.IntDivMaxB = 7;
}

// A and C are the numerators, B and D the denominators: 3/4 + 1/2 = 5/4, read as 1 and 1 over 4.
void ThreeQuartersPlusOneHalf()
{
    StudentProfile.FracAddMinA = StudentProfile.FracAddMaxA = 3;
    StudentProfile.FracAddMinB = StudentProfile.FracAddMaxB = 4;
    StudentProfile.FracAddMinC = StudentProfile.FracAddMaxC = 1;
    StudentProfile.FracAddMinD = StudentProfile.FracAddMaxD = 2;
    // Mixed numbers on, so that every numerator keeps to its range.
    StudentProfile.FracAddMixed = 1;
}

void TenCubed()
{
    StudentProfile.PowersMinA = StudentProfile.PowersMaxA = 10;
    StudentProfile.PowersMinX = StudentProfile.PowersMaxX = 3;
}

// A is the root and X its degree, not the number under the sign: 9 to the power 2 gives the 81
// that the question shows.
void SquareRoot()
{
    StudentProfile.RootsMinA = StudentProfile.RootsMaxA = 9;
    StudentProfile.RootsMinX = StudentProfile.RootsMaxX = 2;
}

// 4 to the power 3 is 64, so the question asks for the cube root of 64.
void CubeRoot()
{
    StudentProfile.RootsMinA = StudentProfile.RootsMaxA = 4;
    StudentProfile.RootsMinX = StudentProfile.RootsMaxX = 3;
}

// 97 = 12 times 8 + 1, a division with a remainder, unlike 84 by 7. Here the answer must name the
// remainder, where 84 by 7 reads as plain 12.
void NineSevenByEight()
{
    StudentProfile.IntDivMinA = StudentProfile.IntDivMaxA = 97;
    StudentProfile.IntDivMinB = StudentProfile.IntDivMaxB = 8;
}

// A multiplier of two digits, which brings partial products into the answer: 386 times 6 is 2316,
// 386 times 10 is 3860, together 6176.
void ThreeEightySixTimesSixteen()
{
    StudentProfile.IntMulMinA = StudentProfile.IntMulMaxA = 386;
    StudentProfile.IntMulMinB = StudentProfile.IntMulMaxB = 16;
}

// With minimum 5 and denominator 6 the first numerator can only be 5, and with 4 and 5 the second
// can only be 4. 25/30 against 24/30 makes the first fraction the greater.
void FiveSixthsAndFourFifths()
{
    // Each numerator is drawn from its minimum up to one below its denominator.
    StudentProfile.FracCmpMinA = StudentProfile.FracCmpMaxA = 5;
    StudentProfile.FracCmpMinB = StudentProfile.FracCmpMaxB = 6;
    StudentProfile.FracCmpMinC = StudentProfile.FracCmpMaxC = 4;
    StudentProfile.FracCmpMinD = StudentProfile.FracCmpMaxD = 5;
}

// For the formula questions, whose expected wording depends on no operand.
void Defaults() {}

const Reading Readings[] = {
    {"ColumnAddition", 703, EightPlusEight, "8 plus 8.", "8 plus 8. Answer: 16.", "16."},
    {"ColumnMultiplication", 705, FortyTwoTimesSeven, "42 times 7.", "42 times 7. Answer: 294.", "294."},
    {"LongDivision", 704, LongDivision, "84 divided by 7.",
     "84 divided by 7. Answer: 12. Explanation: 7 goes into 8 once, 1 times 7 is 7, 8 minus 7 is 1, bring down 4: 14, "
     "7 goes into 14 twice, 2 times 7 is 14, 14 minus 14 is 0.",
     "12 remainder 0."},
    {"StackedFractions", 501, ThreeQuartersPlusOneHalf, "3 over 4 plus 1 over 2 equals.",
     "3 over 4 plus 1 over 2 equals. Answer: 1 and 1 over 4.", "1 and 1 over 4."},
    {"Power", 701, TenCubed, "10 to the power 3 equals.", "10 to the power 3 equals. Answer: 1000.", "1000."},
    {"SquareRoot", 702, SquareRoot, "the square root of 81 equals.", "the square root of 81 equals. Answer: 9.", "9."},
    {"CubeRoot", 702, CubeRoot, "the cube root of 64 equals.", "the cube root of 64 equals. Answer: 4.", "4."},
    {"LongDivisionAsSteps", 704, NineSevenByEight, "97 divided by 8.",
     "97 divided by 8. Answer: 12 remainder 1. Explanation: 8 goes into 9 once, 1 times 8 is 8, 9 minus 8 is 1, "
     "bring down 7: 17, 8 goes into 17 twice, 2 times 8 is 16, 17 minus 16 is 1.",
     "12 remainder 1."},
    {"PartialProductsNamed", 705, ThreeEightySixTimesSixteen, "386 times 16.",
     "386 times 16. Answer: 386 times 6 is 2316; 386 times 10 is 3860; total 6176.", "6176."},
    {"ComparisonAsksForTheSign", 512, FiveSixthsAndFourFifths, "Which sign goes between 5 over 6 and 4 over 5?",
     "Which sign goes between 5 over 6 and 4 over 5? Answer: 5 over 6 is greater than 4 over 5.",
     "is greater than."},
    {"SphereVolumeInWords", 3401, Defaults, "What is the formula for calculating the Volume of a Sphere?",
     "What is the formula for calculating the Volume of a Sphere? Answer: The Volume of a Sphere is calculated by "
     "four thirds pi r cubed, where r is the radius of the Sphere.",
     "(4 over 3) pi r to the power 3."},
    {"ProductOfVariables", 3404, Defaults, "What is the formula for calculating the Volume of a Rectangular Prism?",
     "What is the formula for calculating the Volume of a Rectangular Prism? Answer: The Volume of a Rectangular "
     "Prism is calculated by l times w times h, where l is the length, w is the width and h is the height.",
     "l times w times h."},
};

class ReadingTest : public ProgramTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(ReadingTest, QuestionThenAnswerInWords)
{
    const Reading& row = GetParam();
    // With every other kind off, the next question has to be of the row's kind. The ranges must be
    // set before Command(1) as well, because the question is made from them.
    DisableAllKinds();
    *FlagOf(row.kind) = 1;
    row.setUp();
    Command(1);
    Paint();
    EXPECT_EQ(NameOf(MainClient), "Question");
    // The question is read before Command(26) shows the answer; from then on the same text holds
    // both.
    EXPECT_EQ(TextOf(MainClient), row.question);
    Command(26);
    Paint();
    EXPECT_EQ(TextOf(MainClient), row.answer);
    // The teacher line is read as a name, not as a text, and has no question in front of it.
    EXPECT_EQ(NameOf(TeacherClient), row.teacher);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadingTest, ::testing::ValuesIn(Readings),
                         [](const ::testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Records accessibility events while a test runs. The helpers sort them by the widget they
// concern, so a test can check one window without being disturbed by events from others.
class EventTest : public ProgramTest {
protected:
    // Listening begins once the program is up, so the events of its start are not recorded.
    void SetUp() override
    {
        ProgramTest::SetUp();
        LISTEN_LIKE_A_SCREEN_READER();
    }
    void TearDown() override
    {
        // The handler goes before the program is taken down, so the destruction of its windows is
        // no longer reported.
        QAccessible::installUpdateHandler(nullptr);
        ProgramTest::TearDown();
    }

    // The events sent for the widget of hwnd, in order.
    static std::vector<QAccessible::Event> EventsOf(HWND hwnd)
    {
        std::vector<QAccessible::Event> types;
        for (const SeenEvent& event : SeenEvents())
            if (event.object == WidgetOf(hwnd))
                types.push_back(event.type);
        return types;
    }

    // The new texts announced for the widget of hwnd, in order.
    static std::vector<std::string> SpokenOf(HWND hwnd)
    {
        std::vector<std::string> texts;
        for (const SeenEvent& event : SeenEvents())
            if (event.object == WidgetOf(hwnd) && event.type == QAccessible::TextUpdated)
                texts.push_back(event.inserted);
        return texts;
    }

    // What the live question area gave screen readers to speak at once:
    // the notifications shown, in order.
    static std::vector<std::string> News()
    {
        std::vector<std::string> news;
        // A notification is told apart from a widget being shown by its missing object; its text
        // is in the name.
        for (const SeenEvent& event : SeenEvents())
            if (event.type == QAccessible::ObjectShow && !event.object)
                news.push_back(event.name);
        return news;
    }

    // Every event about the teacher window, its frame or its client.
    static size_t TeacherEvents()
    {
        size_t count = 0;
        // Each comparison adds 1 or 0.
        for (const SeenEvent& event : SeenEvents())
            count += event.object == WidgetOf(TeacherClient) || event.object == WidgetOf(TeacherFrame);
        return count;
    }
};

// The question area keeps its name: its reading changes as its text, and
// what is new in it shows as a notification, which is what a screen reader
// speaks wherever the focus is.
const std::vector<QAccessible::Event> TextChange = {QAccessible::TextUpdated};

TEST_F(EventTest, NextQuestionAnnouncesTheQuestionAndTheTeacherLine)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    EightPlusEight();
    Command(1);
    Paint();
    // Exactly one text update and nothing else, so a screen reader is not told of the same change
    // twice.
    EXPECT_EQ(EventsOf(MainClient), TextChange);
    EXPECT_EQ(SpokenOf(MainClient), std::vector<std::string>{"8 plus 8."});
    EXPECT_EQ(News(), std::vector<std::string>{"8 plus 8."});
    EXPECT_EQ(SpokenOf(TeacherClient), std::vector<std::string>{"16."});
}

TEST_F(EventTest, AnswerAnnouncesOnlyTheAnswer)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    EightPlusEight();
    Command(1);
    Paint();
    // Forgets the announcement of the question, so that what follows comes from the answer alone.
    SeenEvents().clear();
    Command(26);
    Paint();
    EXPECT_EQ(EventsOf(MainClient), TextChange);
    // The area's text still holds question and answer, while the notification below brings just
    // the new part. Listeners therefore hear the answer without the question again.
    EXPECT_EQ(SpokenOf(MainClient), std::vector<std::string>{"8 plus 8. Answer: 16."});
    EXPECT_EQ(News(), std::vector<std::string>{"Answer: 16."});
    // The teacher line did not change.
    EXPECT_TRUE(EventsOf(TeacherClient).empty());
}

TEST_F(EventTest, AHiddenTeacherWindowTellsNothing)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    EightPlusEight();
    Command(CmdTeacherAnswer);
    // Makes sure the command has hidden the window; were it still shown, the test would check the
    // wrong case.
    ASSERT_EQ(TeacherShown, 0);
    // Hiding the window may send events of its own, which do not count here.
    SeenEvents().clear();
    Command(1);
    Paint();
    Command(26);
    Paint();
    EXPECT_EQ(TeacherEvents(), 0u);
    // The main window goes on announcing, so the silence is the teacher window's alone.
    EXPECT_EQ(News(), (std::vector<std::string>{"8 plus 8.", "Answer: 16."}));
}

// A control described by the question (the answer box) is described
// quietly: the question area's notification already speaks it.
TEST_F(EventTest, ADescriptionIsGivenWithoutAnEvent)
{
    const HWND next = WinWindowFromID(MainClient, 1);
    ASSERT_TRUE(WinSetAccessibleDescription(next, "8 plus 8."));
    // The description is set, as the lines below confirm, and yet nothing was sent.
    EXPECT_TRUE(SeenEvents().empty());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(next));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), "8 plus 8.");
    // Events after it are recorded again.
    Command(1);
    Paint();
    EXPECT_FALSE(SeenEvents().empty());
}

// The operands are left to chance here, as the test compares no wording, only that there are no
// events.
TEST_F(EventTest, RepaintingTheSameQuestionAnnouncesNothing)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    Command(1);
    Paint();
    SeenEvents().clear();
    Paint();
    // A change of size lays the question out anew, but its words stay the same.
    SizeClient(700, 500);
    EXPECT_TRUE(EventsOf(MainClient).empty());
    EXPECT_TRUE(EventsOf(TeacherClient).empty());
}

}  // namespace

namespace {

// Alt and a letter as the person would type them in the main window.
void AltKey(Qt::Key key)
{
    QWidget* frame = WidgetOf(MainFrame);
    ASSERT_NE(frame, nullptr);
    // Qt triggers shortcuts in the active window only, so the frame's window is activated before
    // the key is sent.
    QApplication::setActiveWindow(frame->window());
    QTest::keyClick(frame->window(), key, Qt::AltModifier);
    // A mnemonic presses its button with the press shown for a moment.
    QElapsedTimer shown;
    shown.start();
    // The click follows after the press has been shown, so events are processed for 300 ms.
    // Returning at once would let the caller check before the button has acted.
    while (shown.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(ProgramTest, AltNAndAltADriveASessionWithoutTheMouse)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    EightPlusEight();
    AltKey(Qt::Key_N);
    EXPECT_EQ(CurrentKind, 703);
    Paint();
    EXPECT_EQ(TextOf(MainClient), "8 plus 8.");
    AltKey(Qt::Key_A);
    // The key alone must set the state; Paint comes after it, so that the text can be read.
    EXPECT_EQ(ShowAnswer, 1);
    Paint();
    EXPECT_EQ(TextOf(MainClient), "8 plus 8. Answer: 16.");
    // Changes the first operand only, so that 5 plus 8 proves a new question was made and the old
    // one not just repainted.
    StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 5;
    AltKey(Qt::Key_N);
    // A new question starts with its answer hidden again.
    EXPECT_EQ(ShowAnswer, 0);
    Paint();
    EXPECT_EQ(TextOf(MainClient), "5 plus 8.");
}

TEST_F(ProgramTest, NextQuestionAndAnswerShowTheirMnemonics)
{
    const HWND nextButton = WinWindowFromID(MainClient, 1);
    const HWND answerButton = WinWindowFromID(MainClient, 26);
    // The accessible name leaves out the ampersand that marks the mnemonic, while the button's own
    // text, checked below, must keep it.
    EXPECT_EQ(NameOf(nextButton), "Next Question");
    EXPECT_EQ(NameOf(answerButton), "Answer");
    const auto* next = qobject_cast<QAbstractButton*>(WidgetOf(nextButton));
    const auto* answer = qobject_cast<QAbstractButton*>(WidgetOf(answerButton));
    ASSERT_NE(next, nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(next->text().toStdString(), "&Next Question");
    EXPECT_EQ(answer->text().toStdString(), "&Answer");
}

}  // namespace

namespace {

// Searches the accessibility tree depth first for the interface that belongs to object. Beyond 20
// levels it gives up and returns false, which bounds the walk even if the tree leads back into
// itself.
bool InSubtree(QAccessibleInterface* root, const QObject* object, int depth = 0)
{
    if (!root || depth > 20)
        return false;
    if (root->object() == object)
        return true;
    for (int i = 0; i < root->childCount(); i++)
        if (InSubtree(root->child(i), object, depth + 1))
            return true;
    return false;
}

TEST_F(ProgramTest, TheTeacherWindowIsANamedPanelBesideTheQuestionArea)
{
    QAccessibleInterface* question = QAccessible::queryAccessibleInterface(WidgetOf(MainClient));
    QAccessibleInterface* teacher = QAccessible::queryAccessibleInterface(WidgetOf(TeacherFrame));
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(WidgetOf(MainFrame));
    ASSERT_TRUE(question && teacher && main);
    EXPECT_FALSE(InSubtree(question, WidgetOf(TeacherFrame)));
    EXPECT_FALSE(InSubtree(question, WidgetOf(TeacherClient)));
    // Parent and child must agree in both directions, since a screen reader may walk the tree
    // either way.
    EXPECT_EQ(teacher->parent(), main);
    EXPECT_GE(main->indexOfChild(teacher), 0);
    EXPECT_EQ(main->child(main->indexOfChild(teacher)), teacher);
    EXPECT_EQ(teacher->role(), QAccessible::Pane);
    EXPECT_EQ(teacher->text(QAccessible::Name).toStdString(), "Teacher answer");
    // The question area still holds its buttons.
    EXPECT_TRUE(InSubtree(question, WidgetOf(WinWindowFromID(MainClient, 1))));
}

TEST_F(ProgramTest, TabReachesTheQuestionAreaButNeverTheTeacherWindow)
{
    QWidget* main = WidgetOf(MainFrame);
    // Where the focus returns when a menu or dialog closes.
    EXPECT_EQ(main->focusWidget(), WidgetOf(MainClient));
    std::vector<QWidget*> tabOrder;
    QWidget* w = main;
    // The focus chain is a ring, so the walk ends when it is back at the main window; the limit of
    // 100 stops it if it never gets there.
    do {
        // Visibility is asked relative to the main window, so the result does not depend on
        // whether that window itself is on screen.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(main))
            tabOrder.push_back(w);
        w = w->nextInFocusChain();
    } while (w && w != main && tabOrder.size() < 100);
    const auto reached = [&](HWND hwnd) {
        return std::find(tabOrder.begin(), tabOrder.end(), WidgetOf(hwnd)) != tabOrder.end();
    };
    EXPECT_TRUE(reached(MainClient));
    EXPECT_FALSE(reached(TeacherClient));
    EXPECT_FALSE(reached(TeacherFrame));
}

}  // namespace

namespace {

std::string NameOfControl(HWND dialog, ULONG id)
{
    return NameOf(WinWindowFromID(dialog, id));
}

TEST_F(ProgramTest, TheWorksheetsBoxesAreNamedByTheirLabels)
{
    std::vector<std::string> names;
    // Runs while the dialog is open, which is when its controls exist, and then closes it with
    // Cancel. If the worksheet dialog never opens, names stays empty and the comparison fails.
    onModal = [&](const pmtest::ModalRequest& request) -> ULONG {
        if (request.kind == pmtest::ModalRequest::Dialog && request.id == DlgWorksheet)
            for (ULONG id : {IdWorksheetQuestions, IdWorksheetTitle, IdWorksheetSeed})
                names.push_back(NameOfControl(request.hwnd, id));
        return DID_CANCEL;
    };
    Command(CmdWorksheet);
    EXPECT_EQ(names, (std::vector<std::string>{"Questions (1-60)", "Title", "Seed (blank: random)"}));
}

}  // namespace
