/*
 * Drives the worksheet command through its dialog, its file dialog and its message boxes, with
 * scripted answers in place of a person. A test first calls Answer to install the modal handler
 * and then sends command 4200; the handler runs inside that command, so the script can read and
 * change the open dialog. What it sees goes into the test's locals or into offered and messages,
 * and is checked once the command has returned. Two parameterized suites repeat the OK press with
 * bad seeds and bad counts. The last test looks at the menu alone and needs no answers.
 */
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "platform/win/Window.h"

#include "WorksheetFixture.h"

namespace {

// Control ids within the dialog. The tests reach its fields by number alone, so these must agree
// with the dialog that command 4200 opens.
constexpr ULONG QuestionsId = 4201;
constexpr ULONG TitleId = 4202;
constexpr ULONG SeedId = 4203;
constexpr ULONG AnswerKeyId = 4204;

// A buffer size of 0 in the second parameter asks the spin button for a number instead of text.
// The result stays 0, which is outside the 1 to 60 range, if the query stores nothing.
LONG SpinValue(HWND dialog)
{
    LONG value = 0;
    WinSendDlgItemMsg(dialog, QuestionsId, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    return value;
}

std::string WindowText(HWND dialog, ULONG id)
{
    // Starts empty, so a failed query reads as no text; anything beyond 127 characters is cut.
    CHAR text[128] = "";
    WinQueryWindowText(WinWindowFromID(dialog, id), sizeof(text), text);
    return text;
}

}  // namespace

// Utilities > Worksheet... with a person's answers given by the modal handler.
class WorksheetCommandTest : public WorksheetTest {
protected:
    // fill runs in the open Worksheet dialog and returns how it ends.
    void Answer(std::function<ULONG(HWND)> fill, const std::string& file)
    {
        // The handler runs after Answer has returned, so fill and file are copied into it. It also
        // holds this, because it records into the fixture's members.
        pmtest::SetModalHandler([this, fill, file](const pmtest::ModalRequest& request) -> ULONG {
            switch (request.kind) {
            case pmtest::ModalRequest::Dialog:
                // 4200 is the dialog's id as well as the command's. Any other dialog is simply
                // closed with OK.
                if (request.id == 4200)
                    return fill(request.hwnd);
                return DID_OK;
            case pmtest::ModalRequest::FileDialog:
                // Read before the name is overwritten below: this is the name the program itself
                // put forward.
                offered = request.fileDlg->szFullFile;
                // An empty file stands for a person who cancels the file dialog.
                if (file.empty())
                    return DID_CANCEL;
                std::snprintf(request.fileDlg->szFullFile, sizeof(request.fileDlg->szFullFile), "%s", file.c_str());
                request.fileDlg->lReturn = DID_OK;
                return DID_OK;
            case pmtest::ModalRequest::MessageBox:
                messages.push_back(request.text);
                return MBID_OK;
            }
            return DID_OK;
        });
    }

    // Stays empty when no file dialog came up, which is how tests prove that the run stopped
    // earlier.
    std::string offered;
    // Texts of the message boxes in the order shown, so comparing the whole vector also catches an
    // extra box.
    std::vector<std::string> messages;
};

TEST_F(WorksheetCommandTest, TheDialogStartsWithItsDefaultsAndLimitsTheCount)
{
    LONG initial = 0;
    LONG above = 0;
    LONG below = 0;
    std::string title;
    std::string seed;
    SHORT checked = 0;
    Answer(
        [&](HWND dialog) -> ULONG {
            initial = SpinValue(dialog);
            title = WindowText(dialog, TitleId);
            seed = WindowText(dialog, SeedId);
            checked = SHORT1FROMMR(WinSendDlgItemMsg(dialog, AnswerKeyId, BM_QUERYCHECK, MPVOID(), MPVOID()));
            // A value set by message is brought into range: 61 must come back as 60, and 0 as 1.
            // Typed text is not, which is why WorksheetBadCountTest sends keystrokes.
            WinSendDlgItemMsg(dialog, QuestionsId, SPBM_SETCURRENTVALUE, MPFROMLONG(61), MPVOID());
            above = SpinValue(dialog);
            WinSendDlgItemMsg(dialog, QuestionsId, SPBM_SETCURRENTVALUE, MPFROMLONG(0), MPVOID());
            below = SpinValue(dialog);
            return DID_CANCEL;
        },
        "");
    Command(4200);
    EXPECT_EQ(initial, 20);
    EXPECT_EQ(title, std::string(DefaultStudentName));
    EXPECT_EQ(seed, "");
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(above, 60);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(offered.empty()) << "Cancel asks for no file";
}

TEST_F(WorksheetCommandTest, OkThenAFileWritesTheSheetWithTheTitleAndSeed)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PinDivision();
    const std::string path = PathOf("class.pdf");
    Answer(
        [](HWND dialog) -> ULONG {
            WinSendDlgItemMsg(dialog, QuestionsId, SPBM_SETCURRENTVALUE, MPFROMLONG(5), MPVOID());
            WinSetWindowText(WinWindowFromID(dialog, TitleId), "Tuesday quiz");
            WinSetWindowText(WinWindowFromID(dialog, SeedId), "77");
            WinSendDlgItemMsg(dialog, AnswerKeyId, BM_SETCHECK, MPFROMSHORT(0), MPVOID());
            // OK is sent as a message rather than returned, so that the dialog's own handling
            // reads the fields and checks them.
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            // The sheet is expected all the same, so the result given by the OK above has to win
            // over this one.
            return DID_CANCEL;
        },
        path);
    Command(4200);
    // The proposed name is the typed title with .pdf added.
    EXPECT_EQ(offered, "Tuesday quiz.pdf");
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(Exists(path));
    // Five questions fit on one page, so a second page could only come from the key that was
    // switched off.
    EXPECT_EQ(Pages(path), 1) << "no answer key";
    const std::string text = PdfText(path);
    EXPECT_NE(text.find("Tuesday quiz"), std::string::npos);
    EXPECT_NE(text.find("Seed 77"), std::string::npos);
    EXPECT_EQ(CellNumbers(text), (std::vector<int>{1, 2, 3, 4, 5}));
}

// name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores; seed is put into the field as it stands.
struct BadSeedCase {
    const char* name;
    const char* seed;
};

class WorksheetBadSeedTest : public WorksheetCommandTest, public ::testing::WithParamInterface<BadSeedCase> {};

TEST_P(WorksheetBadSeedTest, OkKeepsTheDialogOpenWithAnAlarm)
{
    bool stillOpen = false;
    Answer(
        [&](HWND dialog) -> ULONG {
            WinSetWindowText(WinWindowFromID(dialog, SeedId), GetParam().seed);
            // Emptied just before OK, so an alarm found afterwards was raised by this press and
            // not while the dialog opened.
            pmtest::Events().clear();
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            // Has to be asked here, while the script still runs; returning DID_CANCEL ends the
            // dialog.
            stillOpen = WinIsWindow(AnchorBlock, dialog) && WinIsWindowVisible(dialog);
            return DID_CANCEL;
        },
        PathOf("never.pdf"));
    Command(4200);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(offered.empty());
    EXPECT_FALSE(Exists(PathOf("never.pdf")));
    const std::vector<std::string>& events = pmtest::Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "alarm WA_ERROR"), events.end());
}

// One case for each way to fail: trailing letters after digits, a sign, and 4294967296, which is
// one more than the largest unsigned 32-bit number.
INSTANTIATE_TEST_SUITE_P(Seeds, WorksheetBadSeedTest,
                         ::testing::Values(BadSeedCase{"Letters", "12ab"}, BadSeedCase{"Negative", "-5"},
                                           BadSeedCase{"Beyond32Bits", "4294967296"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count typed out of range stays as typed, is refused with a message and
// keeps the focus; no sheet is asked for.
struct BadCountCase {
    const char* name;
    const char* typed;  // keystroke by keystroke
};

class WorksheetBadCountTest : public WorksheetCommandTest, public ::testing::WithParamInterface<BadCountCase> {
protected:
    // Sends real key events, because setting the value by message would pull it into range. It
    // returns void since the ASSERT macros need that.
    static void Type(HWND control, const char* text)
    {
        Window* window = WindowFromHandle(control);
        ASSERT_TRUE(window && window->widget);
        QWidget* widget = window->widget.data();
        widget->setFocus();
        auto* spin = qobject_cast<QAbstractSpinBox*>(widget);
        ASSERT_NE(spin, nullptr);
        // With everything selected, the first key replaces the initial count instead of adding to
        // it.
        spin->selectAll();
        for (const char* c = text; *c; ++c) {
            const QString key(QChar::fromLatin1(*c));
            // The key code is worked out from the digit, '6' giving Key_0 + 6, so text may hold
            // digits only.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (*c - '0'), Qt::NoModifier, key);
            QCoreApplication::sendEvent(widget, &press);
        }
    }
};

TEST_P(WorksheetBadCountTest, OkRefusesItWithAMessageAndKeepsTheField)
{
    bool stillOpen = false;
    std::string shown;
    HWND focus = NULLHANDLE, field = NULLHANDLE;
    Answer(
        [&](HWND dialog) -> ULONG {
            field = WinWindowFromID(dialog, QuestionsId);
            Type(field, GetParam().typed);
            // The focus leaves the field for the OK button, as a click moves it.
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, DID_OK));
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            stillOpen = WinIsWindow(AnchorBlock, dialog) && WinIsWindowVisible(dialog);
            auto* spin = qobject_cast<QAbstractSpinBox*>(WindowFromHandle(field)->widget.data());
            // The widget's own text is read, not SpinValue, since the point is that the typed
            // characters are still there.
            shown = spin->text().toStdString();
            // The dialog is not on screen here, so its own focus widget tells.
            QWidget* focused = WindowFromHandle(dialog)->widget->focusWidget();
            const Window* owner = focused ? WindowFromWidget(focused) : nullptr;
            focus = owner ? owner->handle : NULLHANDLE;
            return DID_CANCEL;
        },
        PathOf("never.pdf"));
    Command(4200);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(shown, GetParam().typed);
    EXPECT_EQ(messages, (std::vector<std::string>{"Type a number of questions from 1 to 60."}));
    EXPECT_EQ(focus, field);
    EXPECT_TRUE(offered.empty());
    EXPECT_FALSE(Exists(PathOf("never.pdf")));
}

// 0 and 61 lie just outside the two limits; 100 has one digit more than the largest count allowed.
INSTANTIATE_TEST_SUITE_P(Counts, WorksheetBadCountTest,
                         ::testing::Values(BadCountCase{"Zero", "0"}, BadCountCase{"SixtyOne", "61"},
                                           BadCountCase{"Hundred", "100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorksheetCommandTest, AFileThatCannotBeWrittenGivesCannotOpenOutputFile)
{
    PinDivision();
    // The folder is not created, so opening the file has to fail even though the name is well
    // formed.
    const std::string path = PathOf("missing/sheet.pdf");
    Answer(
        [](HWND dialog) -> ULONG {
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            return DID_CANCEL;
        },
        path);
    Command(4200);
    EXPECT_EQ(messages, (std::vector<std::string>{"Cannot open output file."}));
    EXPECT_FALSE(Exists(path));
}

// The name is looked at, not opened, so a pipe's name cannot block the
// program; the alarm ends a test that hangs.
TEST_F(WorksheetCommandTest, AFifoNameIsRefusedAtOnce)
{
    PinDivision();
    const std::string path = PathOf("sheet.pdf");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Answer(
        [](HWND dialog) -> ULONG {
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            return DID_CANCEL;
        },
        path);
    // SIGALRM ends the process after one second if the command blocks; alarm(0) calls it off once
    // the command is back.
    alarm(1);
    Command(4200);
    alarm(0);
    EXPECT_EQ(messages, (std::vector<std::string>{"Cannot open output file."}));
    struct stat st {};
    // lstat looks at the name itself. Finding a pipe there still shows that it was neither
    // replaced nor removed.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(WorksheetCommandTest, TheMenuItemFollowsFractionCalc)
{
    const HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    MENUITEM utilities = {};
    // TRUE lets the search go into submenus; the item found carries the handle of its pulldown.
    ASSERT_TRUE(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(4000, TRUE), MPFROMP(&utilities)));
    const HWND pulldown = utilities.hwndSubMenu;
    ASSERT_NE(pulldown, NULLHANDLE);
    // Positions count from 0, so 4100 must come first with 4200 straight after it.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pulldown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), MPVOID())), 4100);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(pulldown, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), MPVOID())), 4200);
}
