#pragma once
// A window system of its own for each test, with the resources below.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/pmtest.h"
#include "platform/win/Window.h"

extern const RESOURCES CoreResources;

// Ids of the test resources.
enum : USHORT {
    DialogControls = 10,  // title bar, system menu, one of every control
    DialogOneButton = 20, // a single push button with id 1
    DialogPage = 30,      // no frame: a page for another dialog
    DialogCustom = 40,    // a control of a registered class
    IdText = 101,
    IdCheck = 11,
    IdSpin = 12,
    IdOk = 13,
    IdOther = 14,
    IdNoTab = 15,
    IdHelp = 16,
    IdGroup = 102,
    IdIcon = 103,
    IdBar = 104,
    IdPageCheck = 31,
    IdCustom = 41,
};

// One message as a procedure saw it.
struct Seen {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
};

// One row of an expected message sequence: a message and the window it went to.
struct Step {
    ULONG msg;
    HWND hwnd;
};

class CoreTest : public ::testing::Test {
public:
    // Messages seen by RecordingProc, in order.
    static std::vector<Seen>& Log()
    {
        static std::vector<Seen> log;
        return log;
    }
    // Records every message, then does the default processing.
    static MRESULT RecordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        Log().push_back({hwnd, msg, mp1, mp2});
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }

protected:
    void SetUp() override
    {
        pmtest::UseResources(&CoreResources);
        pmtest::ClearFailures();
        pmtest::Events().clear();
        Log().clear();
        hab = WinInitialize(0);
        ASSERT_NE(hab, 0u);
        hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_NE(hmq, 0u);
    }

    void TearDown() override
    {
        pmtest::SetModalHandler(nullptr);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        pmtest::UseResources(nullptr);
    }

    static void Pump()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    static std::vector<ULONG> Messages(HWND hwnd)
    {
        std::vector<ULONG> result;
        for (const Seen& s : Log())
            if (s.hwnd == hwnd)
                result.push_back(s.msg);
        return result;
    }
    // The messages of the log that the table speaks of (those messages to
    // those windows, and any in `alsoWatched`) are exactly the table's rows,
    // in its order: nothing missing, nothing extra, nothing out of turn.
    static ::testing::AssertionResult Sequence(const std::vector<Step>& expected,
                                               const std::vector<Step>& alsoWatched = {})
    {
        const auto in = [](const std::vector<Step>& steps, const Seen& s) {
            return std::any_of(steps.begin(), steps.end(),
                               [&](const Step& e) { return e.msg == s.msg && e.hwnd == s.hwnd; });
        };
        const auto named = [&](const Seen& s) { return in(expected, s) || in(alsoWatched, s); };
        std::vector<Step> seen;
        for (const Seen& s : Log()) {
            if (named(s))
                seen.push_back({s.msg, s.hwnd});
        }
        const auto same = [](const Step& a, const Step& b) { return a.msg == b.msg && a.hwnd == b.hwnd; };
        if (std::equal(seen.begin(), seen.end(), expected.begin(), expected.end(), same))
            return ::testing::AssertionSuccess();
        const auto show = [](const std::vector<Step>& steps) {
            std::string text;
            for (const Step& step : steps)
                text += " 0x" + QString::number(step.msg, 16).toStdString() + "@" + std::to_string(step.hwnd);
            return text.empty() ? std::string(" nothing") : text;
        };
        return ::testing::AssertionFailure() << "expected" << show(expected) << ", seen" << show(seen);
    }
    HWND CreateClient(HWND parent, LONG x, LONG y, LONG cx, LONG cy, ULONG style = WS_VISIBLE, ULONG id = 1)
    {
        if (!registered) {
            EXPECT_TRUE(WinRegisterClass(hab, "Recording", RecordingProc, 0, 0));
            registered = true;
        }
        return WinCreateWindow(parent, "Recording", "", style, x, y, cx, cy, parent == HWND_DESKTOP ? 0 : parent,
                               HWND_TOP, id, nullptr, nullptr);
    }

    QWidget* WidgetOf(HWND hwnd)
    {
        Window* w = WindowFromHandle(hwnd);
        return w ? w->widget.data() : nullptr;
    }

    HAB hab = 0;
    HMQ hmq = 0;
    bool registered = false;
};
