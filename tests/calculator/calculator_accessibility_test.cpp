/*
 * Checks what a screen reader is told about the fraction calculator: the names that its display,
 * operation buttons and number boxes report through QAccessible. RunCalculator stores a test's
 * steps in script and sends the menu command; the modal handler then runs them while dialog 3000
 * is open. Inside, the helpers fill boxes, press buttons and read names, and the tests compare the
 * collected strings once the dialog is done.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <functional>
#include <string>

#include "platform/pmtest.h"
#include "platform/win/Window.h"
#include "shell/shell.h"

namespace {

constexpr USHORT Plus = 3008, Minus = 3009, DivideButton = 3010, Times = 3011;
constexpr ULONG DisplayId = 3007;

std::string NameOf(HWND hwnd)
{
    // A missing window or interface yields a marker text, so it shows up as a failed comparison
    // and not as a null dereference.
    const Window* w = WindowFromHandle(hwnd);
    QAccessibleInterface* iface = w ? QAccessible::queryAccessibleInterface(w->widget.data()) : nullptr;
    return iface ? iface->text(QAccessible::Name).toStdString() : "<no interface>";
}

void SetSpin(HWND dialog, ULONG id, LONG value)
{
    WinSendDlgItemMsg(dialog, id, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(value)), MPVOID());
}

void Press(HWND dialog, USHORT button)
{
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

// The display's words after it painted.
std::string Display(HWND dialog)
{
    const HWND display = WinWindowFromID(dialog, DisplayId);
    WinInvalidateRect(display, nullptr, FALSE);
    // Sent, not posted, so the paint has finished before the name is read.
    WinSendMsg(display, WM_PAINT, MPVOID(), MPVOID());
    return NameOf(display);
}

class CalculatorReadingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Installed before QuizzleStart, so that a modal request during start-up gets an answer
        // too; script is still empty then, hence the check before calling it.
        pmtest::SetModalHandler([this](const pmtest::ModalRequest& request) -> ULONG {
            if (request.kind == pmtest::ModalRequest::Dialog && request.id == 3000 && script)
                script(request.hwnd);
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_CANCEL;
        });
        ASSERT_EQ(QuizzleStart(), 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    void RunCalculator(std::function<void(HWND)> body)
    {
        // The command is sent and returns after the dialog is done, so body may capture a test's
        // locals by reference. Clearing script keeps a later dialog from reaching locals that are
        // gone.
        script = std::move(body);
        WinSendMsg(MainClient, WM_COMMAND, MPFROMSHORT(4100), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        script = nullptr;
    }

    std::function<void(HWND)> script;
};

TEST_F(CalculatorReadingTest, DisplayReadsTheFraction)
{
    std::string start, half, sum;
    RunCalculator([&](HWND dialog) {
        start = Display(dialog);
        SetSpin(dialog, 3002, 1);
        SetSpin(dialog, 3003, 2);
        SetSpin(dialog, 3005, 1);
        SetSpin(dialog, 3006, 3);
        Press(dialog, Plus);
        sum = Display(dialog);
        // The first Plus left 5/6 in A, so all six boxes are set again: 1 1/4 + 0/1 = 1 1/4.
        SetSpin(dialog, 3001, 1);
        SetSpin(dialog, 3002, 1);
        SetSpin(dialog, 3003, 4);
        SetSpin(dialog, 3004, 0);
        SetSpin(dialog, 3005, 0);
        SetSpin(dialog, 3006, 1);
        Press(dialog, Plus);
        half = Display(dialog);
    });
    EXPECT_EQ(start, "0.");
    EXPECT_EQ(sum, "5 over 6.");
    EXPECT_EQ(half, "1 and 1 over 4.");
}

TEST_F(CalculatorReadingTest, DisplayReadsTooLargeToShow)
{
    std::string shown;
    RunCalculator([&](HWND dialog) {
        // The whole parts normally stop at 999. With wider limits each Times puts its product back
        // into A: 1000000, then 1000000000, then 10^12, which is past 32 bits.
        for (ULONG id : {3001UL, 3004UL})
            WinSendDlgItemMsg(dialog, id, SPBM_SETLIMITS, MPFROMLONG(2000000000),
                              MPFROMLONG(static_cast<ULONG>(-2000000000)));
        SetSpin(dialog, 3001, 1000);
        SetSpin(dialog, 3003, 1);
        SetSpin(dialog, 3004, 1000);
        SetSpin(dialog, 3006, 1);
        for (int i = 0; i < 3; i++)
            Press(dialog, Times);
        shown = Display(dialog);
    });
    EXPECT_EQ(shown, "Too large to show.");
}

TEST_F(CalculatorReadingTest, OperationButtonsAreNamedInWords)
{
    std::vector<std::string> names;
    RunCalculator([&](HWND dialog) {
        for (USHORT id : {Plus, Minus, Times, DivideButton})
            names.push_back(NameOf(WinWindowFromID(dialog, id)));
    });
    EXPECT_EQ(names, (std::vector<std::string>{"plus", "minus", "times", "divided by"}));
}

}  // namespace

namespace {

TEST_F(CalculatorReadingTest, EveryNumberBoxIsNamedByItsFractionAndPart)
{
    std::vector<std::string> names;
    RunCalculator([&](HWND dialog) {
        // The ids run whole, numerator, denominator for A and then the same for B, which fixes the
        // order of the expected names.
        for (USHORT id = 3001; id <= 3006; id++)
            names.push_back(NameOf(WinWindowFromID(dialog, id)));
    });
    EXPECT_EQ(names, (std::vector<std::string>{"A whole", "A numerator", "A denominator", "B whole", "B numerator",
                                               "B denominator"}));
}

}  // namespace
