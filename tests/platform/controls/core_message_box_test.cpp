/*
 * Tests WinMessageBox in two ways. With a modal handler installed, the request is answered at
 * once, and the request and the event log show which id, text, caption and style were used.
 * Without one a real QMessageBox opens, and a callback queued before the call finds it among the
 * top level widgets, notes its buttons and icon and clicks one. The order matters there, since the
 * call does not return until the box has been answered.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/win/core_fixture.h"

namespace {

using CoreMessageBoxTest = CoreTest;

TEST_F(CoreMessageBoxTest, ModalHandlerAnswersAndTheBoxIsLogged)
{
    std::vector<pmtest::ModalRequest> requests;
    pmtest::SetModalHandler([&](const pmtest::ModalRequest& r) -> ULONG {
        requests.push_back(r);
        return MBID_NO;
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Overwrite ½?", "Save", 1001, MB_YESNOCANCEL | MB_ICONQUESTION),
              static_cast<ULONG>(MBID_NO));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, pmtest::ModalRequest::MessageBox);
    EXPECT_EQ(requests[0].id, 1001u);
    EXPECT_EQ(requests[0].text, "Overwrite \u00BD?");
    EXPECT_EQ(requests[0].caption, "Save");
    EXPECT_EQ(requests[0].style, static_cast<ULONG>(MB_YESNOCANCEL | MB_ICONQUESTION));
    // The logged line joins the id, the caption and the text, with a bar between the last two.
    EXPECT_EQ(pmtest::Events(), (std::vector<std::string>{"msgbox 1001 Save|Overwrite \u00BD?"}));
}

// A null caption is filled in by the kind of box. The first call has an error icon and no owner
// window, the second a question icon and an owner, the third an error icon and the same owner,
// which shows that the error caption goes before the owner's title.
TEST_F(CoreMessageBoxTest, WithoutACaptionAnErrorSaysErrorAndOtherBoxesTakeTheOwnersTitle)
{
    pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return MBID_OK; });
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Initialization failed.", nullptr, 1001, MB_OK | MB_ICONHAND);
    ASSERT_TRUE(WinRegisterClass(hab, "Owner", WinDefWindowProc, 0, 0));
    ULONG flags = FCF_TITLEBAR;
    HWND client = 0;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Owner", "Quizzle - Ann", 0, 0, 1, &client);
    ASSERT_NE(frame, 0u);
    // The owner passed is the client window, yet the caption is the title of the frame around it.
    WinMessageBox(HWND_DESKTOP, client, "Overwrite?", nullptr, 1001, MB_YESNOCANCEL | MB_ICONQUESTION);
    WinMessageBox(HWND_DESKTOP, client, "Failed.", nullptr, 1001, MB_OK | MB_ICONHAND);
    EXPECT_EQ(pmtest::Events(), (std::vector<std::string>{"msgbox 1001 Error|Initialization failed.",
                                                           "msgbox 1001 Quizzle - Ann|Overwrite?",
                                                           "msgbox 1001 Error|Failed."}));
}

// Each row pairs a style with the button to press, the result that press must give, and the number
// of buttons and the icon the box must show.
struct BoxCase {
    const char* name;
    ULONG style;
    QMessageBox::StandardButton press;  // NoButton: the first button (a button of our own text)
    ULONG expected;
    int buttons;
    QMessageBox::Icon icon;
};

// A style without an icon flag must give NoIcon, and MB_MOVEABLE changes neither the buttons nor
// the icon: that row expects the single OK button of a plain box.
const BoxCase BoxCases[] = {
    {"Ok", MB_OK | MB_ICONHAND, QMessageBox::Ok, MBID_OK, 1, QMessageBox::Critical},
    {"OkCancel", MB_OKCANCEL, QMessageBox::Cancel, MBID_CANCEL, 2, QMessageBox::NoIcon},
    {"YesNo", MB_YESNO | MB_ICONQUESTION, QMessageBox::No, MBID_NO, 2, QMessageBox::Question},
    {"YesNoCancelYes", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Yes, MBID_YES, 3, QMessageBox::Question},
    {"RetryCancel", MB_RETRYCANCEL | MB_ICONEXCLAMATION, QMessageBox::Retry, MBID_RETRY, 2, QMessageBox::Warning},
    {"AbortRetryIgnore", MB_ABORTRETRYIGNORE, QMessageBox::Ignore, MBID_IGNORE, 3, QMessageBox::NoIcon},
    {"Enter", MB_ENTER | MB_ICONASTERISK, QMessageBox::NoButton, MBID_ENTER, 1, QMessageBox::Information},
    {"MoveableOk", MB_OK | MB_MOVEABLE, QMessageBox::Ok, MBID_OK, 1, QMessageBox::NoIcon},
};

class CoreMessageBoxButtonTest : public CoreTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(CoreMessageBoxButtonTest, PressedButtonIsTheResult)
{
    const BoxCase& c = GetParam();
    // No box has -1 buttons, so the comparison below fails if the callback found none. The icon
    // alone could not show this, as its starting value is right for some rows.
    int buttons = -1;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The callback runs while WinMessageBox is waiting, so the locals it captures by reference are
    // still alive.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Other windows and boxes that are not on screen are passed over; only the box opened
            // by this call is to be answered.
            if (!box || !box->isVisible())
                continue;
            buttons = static_cast<int>(box->buttons().size());
            icon = box->icon();
            QAbstractButton* button = c.press != QMessageBox::NoButton ? box->button(c.press) : box->buttons().value(0);
            ASSERT_NE(button, nullptr);
            button->click();
        }
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Text", "Caption", 7, c.style), c.expected);
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(icon, c.icon);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreMessageBoxButtonTest, ::testing::ValuesIn(BoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreMessageBoxTest, SecondButtonCanBeTheDefault)
{
    bool shown = false;
    // Yes is pressed although No should be the default, so the result cannot stand in for the
    // check of the default button. The flag shown tells a box that was not found from one with the
    // wrong default.
    bool noIsDefault = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown = true;
                // Read before the click, because the click ends the box.
                noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
                box->button(QMessageBox::Yes)->click();
            }
        }
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Text", "Caption", 7, MB_YESNO | MB_DEFBUTTON2),
              static_cast<ULONG>(MBID_YES));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(noIsDefault);
}

}  // namespace
