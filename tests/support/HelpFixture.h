/*
 * Sets up a real message queue, window and frame for each test, and takes them down again. A test
 * calls StartHelp, then Send to pass messages to the help instance, and reads the outcome from the
 * event log shared with pmtest.
 */
#pragma once
// A frame of id 1 with a client, as the main window has, and help instances
// made the way the program makes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/pmtest.h"

namespace helptest {

// What the test client answers to HM_QUERY_KEYS_HELP.
inline USHORT KeysPanel = 2950;

// Answering the keys query here lets a test choose the panel through KeysPanel; other messages get
// the default handling.
inline MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == HM_QUERY_KEYS_HELP)
        return MRFROMSHORT(KeysPanel);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

inline std::filesystem::path ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

class HelpFixture : public testing::Test {
protected:
    void SetUp() override
    {
        hab = WinInitialize(0);
        ASSERT_NE(hab, 0u);
        hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_TRUE(WinRegisterClass(hab, "HelpTestClient", ClientProc, 0, 0));
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "HelpTestClient", "Help test", WS_VISIBLE, 0, 1,
                                   &client);
        ASSERT_NE(frame, 0u);
        ASSERT_NE(client, 0u);
        // Message boxes are answered at once, so no test waits for a person.
        pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return MBID_OK; });
        pmtest::Events().clear();
        // KeysPanel outlives the fixture, so a value set by one test must not reach the next.
        KeysPanel = 2950;
    }

    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT in SetUp, hence the tests for 0. The windows go
        // before the queue they depend on.
        if (instance != 0)
            WinDestroyHelpInstance(instance);
        if (frame != 0)
            WinDestroyWindow(frame);
        pmtest::ClearFailures();
        pmtest::SetModalHandler(nullptr);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }

    HELPINIT Init(const char* library = "Quizzle.HLP", USHORT table = 1000)
    {
        // The returned structure points into this member, so another call to Init invalidates the
        // library name of an earlier one.
        libraryName = library;
        HELPINIT init{};
        init.cb = 44;
        init.phtHelpTable = MakeHelpTableId(table);
        init.pszHelpWindowTitle = const_cast<PSZ>("Quizzle Help");
        init.fShowPanelId = CMIC_HIDE_PANEL_ID;
        init.pszHelpLibraryName = libraryName.data();
        return init;
    }

    // The help instance of the program, associated with the frame.
    void StartHelp()
    {
        HELPINIT init = Init();
        instance = WinCreateHelpInstance(hab, &init);
        ASSERT_NE(instance, 0u);
        ASSERT_EQ(init.ulReturnCode, 0u);
        ASSERT_TRUE(WinAssociateHelpInstance(instance, frame));
        // Drops the events of starting up, so a test sees just what it causes itself.
        pmtest::Events().clear();
    }

    ULONG Send(ULONG msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr)
    {
        return LONGFROMMR(WinSendMsg(instance, msg, mp1, mp2));
    }

    std::vector<std::string>& Events() { return pmtest::Events(); }

    HAB hab = 0;
    HMQ hmq = 0;
    HWND frame = 0;
    HWND client = 0;
    HWND instance = 0;
    std::string libraryName;
};

}  // namespace helptest
