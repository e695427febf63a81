#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/win/Window.h"
#include "support/AccessibilityEvents.h"
#include "support/FixedQuestions.h"
#include "support/ProgramFixture.h"

namespace {

std::string NameOf(HWND hwnd)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(hwnd));
    return iface ? iface->text(QAccessible::Name).toStdString() : "<no interface>";
}

std::string TextOf(HWND hwnd)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(WidgetOf(hwnd));
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()).toStdString() : "<no text>";
}

struct Reading {
    const char* name;
    SHORT kind;
    void (*setUp)();
    const char* question;
    const char* answer;
    const char* teacher;
};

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

void SquareRoot()
{
    StudentProfile.RootsMinA = StudentProfile.RootsMaxA = 9;
    StudentProfile.RootsMinX = StudentProfile.RootsMaxX = 2;
}

void CubeRoot()
{
    StudentProfile.RootsMinA = StudentProfile.RootsMaxA = 4;
    StudentProfile.RootsMinX = StudentProfile.RootsMaxX = 3;
}

const Reading Readings[] = {
    {"ColumnAddition", 703, EightPlusEight, "8 plus 8.", "8 plus 8. Answer: 16.", "16."},
    {"ColumnMultiplication", 705, FortyTwoTimesSeven, "42 times 7.", "42 times 7. Answer: 294.", "294."},
    {"LongDivision", 704, LongDivision, "84 divided by 7.",
     "84 divided by 7. Answer: 12. Explanation: 7 14 14 0.", "12 remainder 0."},
    {"StackedFractions", 501, ThreeQuartersPlusOneHalf, "3 over 4 plus 1 over 2 equals.",
     "3 over 4 plus 1 over 2 equals. Answer: 1 and 1 over 4.", "1 and 1 over 4."},
    {"Power", 701, TenCubed, "10 to the power 3 equals.", "10 to the power 3 equals. Answer: 1000.", "1000."},
    {"SquareRoot", 702, SquareRoot, "the square root of 81 equals.", "the square root of 81 equals. Answer: 9.", "9."},
    {"CubeRoot", 702, CubeRoot, "the cube root of 64 equals.", "the cube root of 64 equals. Answer: 4.", "4."},
};

class ReadingTest : public ProgramTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(ReadingTest, QuestionThenAnswerInWords)
{
    const Reading& row = GetParam();
    DisableAllKinds();
    *FlagOf(row.kind) = 1;
    row.setUp();
    Command(1);
    Paint();
    EXPECT_EQ(NameOf(MainClient), row.question);
    EXPECT_EQ(TextOf(MainClient), row.question);
    Command(26);
    Paint();
    EXPECT_EQ(NameOf(MainClient), row.answer);
    EXPECT_EQ(NameOf(TeacherClient), row.teacher);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadingTest, ::testing::ValuesIn(Readings),
                         [](const ::testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class EventTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        LISTEN_LIKE_A_SCREEN_READER();
    }
    void TearDown() override
    {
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

};

const std::vector<QAccessible::Event> Announcement = {QAccessible::NameChanged, QAccessible::TextUpdated};

TEST_F(EventTest, NextQuestionAnnouncesTheQuestionAndTheTeacherLine)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    EightPlusEight();
    Command(1);
    Paint();
    EXPECT_EQ(EventsOf(MainClient), Announcement);
    EXPECT_EQ(SpokenOf(MainClient), std::vector<std::string>{"8 plus 8."});
    EXPECT_EQ(SpokenOf(TeacherClient), std::vector<std::string>{"16."});
}

TEST_F(EventTest, AnswerAnnouncesTheQuestionWithItsAnswer)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    EightPlusEight();
    Command(1);
    Paint();
    SeenEvents().clear();
    Command(26);
    Paint();
    EXPECT_EQ(EventsOf(MainClient), Announcement);
    EXPECT_EQ(SpokenOf(MainClient), std::vector<std::string>{"8 plus 8. Answer: 16."});
    // The teacher line did not change.
    EXPECT_TRUE(EventsOf(TeacherClient).empty());
}

TEST_F(EventTest, RepaintingTheSameQuestionAnnouncesNothing)
{
    DisableAllKinds();
    *FlagOf(703) = 1;
    Command(1);
    Paint();
    SeenEvents().clear();
    Paint();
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
    QApplication::setActiveWindow(frame->window());
    QTest::keyClick(frame->window(), key, Qt::AltModifier);
    // A mnemonic presses its button with the press shown for a moment.
    QElapsedTimer shown;
    shown.start();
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
    EXPECT_EQ(NameOf(MainClient), "8 plus 8.");
    AltKey(Qt::Key_A);
    EXPECT_EQ(ShowAnswer, 1);
    Paint();
    EXPECT_EQ(NameOf(MainClient), "8 plus 8. Answer: 16.");
    StudentProfile.IntAddMinA = StudentProfile.IntAddMaxA = 5;
    AltKey(Qt::Key_N);
    EXPECT_EQ(ShowAnswer, 0);
    Paint();
    EXPECT_EQ(NameOf(MainClient), "5 plus 8.");
}

TEST_F(ProgramTest, NextQuestionAndAnswerShowTheirMnemonics)
{
    const HWND nextButton = WinWindowFromID(MainClient, 1);
    const HWND answerButton = WinWindowFromID(MainClient, 26);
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
