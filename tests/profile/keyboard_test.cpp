#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "NotebookFixture.h"

namespace {

// A key as the person would press it, on the widget that has the focus.
void PressKey(int key)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
    QCoreApplication::sendEvent(focus, &release);
    PumpMessages();
}

TEST_F(NotebookTest, EnterOnAPageActsAsOk)
{
    OpenNotebook();
    HWND page = ShowPage(800);
    ASSERT_NE(page, NULLHANDLE);
    Check(page, 801, 1);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, 801));
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(WinIsWindowVisible(ProfileNotebook));
    EXPECT_EQ(StudentProfile.Flag801, 1);

    // The page comes back with the notebook, not dismissed on its own.
    OpenNotebook();
    EXPECT_TRUE(WinIsWindow(AnchorBlock, page));
    EXPECT_TRUE(WinIsWindowVisible(page));
    EXPECT_EQ(PageWindow(IndexOfDialog(800)), page);
}

TEST_F(NotebookTest, EscapeOnAPageActsAsCancel)
{
    OpenNotebook();
    HWND page = ShowPage(1500);
    ASSERT_NE(page, NULLHANDLE);
    SetSpin(page, 1502, 44);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, 1502));
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(WinIsWindowVisible(ProfileNotebook));
    EXPECT_EQ(StudentProfile.IntAddMinA, 1);

    OpenNotebook();
    EXPECT_TRUE(WinIsWindowVisible(page));
    EXPECT_EQ(SpinValue(page, 1502), 1);
}

}  // namespace
