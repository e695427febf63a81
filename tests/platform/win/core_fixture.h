#pragma once
// A window system of its own for each test, with the resources below.

#include <gtest/gtest.h>

#include <QApplication>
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
    static long Count(HWND hwnd, ULONG msg)
    {
        long n = 0;
        for (const Seen& s : Log())
            n += s.hwnd == hwnd && s.msg == msg;
        return n;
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
