/*
 * Builds the session, message queue, owner window and notebook that each notebook test starts
 * from, and takes them down again. Short helpers wrap the notebook's messages and turn the replies
 * into plain values. Notifications travel from the notebook to the owner's window procedure, which
 * stores them in a static list and then calls an optional reaction. Both are static because that
 * procedure has no pointer to the fixture, so set-up must empty them for each test.
 */
#pragma once
// A notebook in a plain owner window that records the notebook's
// notifications and may react to them, as a dialog procedure would.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "platform/notebook/NotebookWidget.h"
#include "platform/platform.h"
#include "platform/win/Window.h"

// One WM_CONTROL message taken apart: mp1 carries the control's id in its low half and the
// notification code in its high half.
struct PageNotice {
    USHORT id;
    USHORT code;
    PAGESELECTNOTIFY notify;
};

class NotebookTest : public ::testing::Test {
protected:
    static constexpr ULONG BookStyle =
        WS_VISIBLE | BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_ROUNDEDTABS | BKS_STATUSTEXTRIGHT;
    static constexpr USHORT BookId = 1401;
    // The reply to a query that names an unknown page or order. It differs from 0, which means
    // that there is no such page.
    static constexpr ULONG Invalid = BOOKERR_INVALID_PARAMETERS;

    void SetUp() override
    {
        hab = WinInitialize(0);
        ASSERT_NE(hab, 0u);
        hmq = WinCreateMsgQueue(hab, 0);
        ASSERT_TRUE(WinRegisterClass(hab, "BookOwner", OwnerProc, 0, 0));
        ASSERT_TRUE(WinRegisterClass(hab, "BookPage", WinDefWindowProc, 0, 0));
        owner = WinCreateWindow(HWND_DESKTOP, "BookOwner", "", WS_VISIBLE, 10, 10, 520, 420, 0, HWND_TOP, 1,
                                nullptr, nullptr);
        ASSERT_NE(owner, 0u);
        book = WinCreateWindow(owner, WC_NOTEBOOK, "", BookStyle, 0, 0, 500, 400, owner, HWND_TOP, BookId, nullptr,
                               nullptr);
        ASSERT_NE(book, 0u);
        Notices().clear();
        Reaction() = nullptr;
    }

    void TearDown() override
    {
        // Reactions may capture a test's local variables by reference, and those are gone by now,
        // so the reaction is dropped before the windows are destroyed.
        Reaction() = nullptr;
        WinDestroyWindow(owner);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }

    static std::vector<PageNotice>& Notices()
    {
        static std::vector<PageNotice> notices;
        return notices;
    }
    static std::function<void(const PageNotice&)>& Reaction()
    {
        static std::function<void(const PageNotice&)> reaction;
        return reaction;
    }

    static MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        if (msg == WM_CONTROL) {
            const PageNotice notice{SHORT1FROMMP(mp1), SHORT2FROMMP(mp1),
                                    *static_cast<const PAGESELECTNOTIFY*>(PVOIDFROMMP(mp2))};
            // Recorded before the reaction runs, so a turn made inside the reaction comes later in
            // the list. The reaction gets the local copy, because a nested push may move the
            // vector's elements.
            Notices().push_back(notice);
            if (Reaction())
                Reaction()(notice);
            return nullptr;
        }
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }

    // Returns the new page's id, or 0 if the notebook refuses. The reference matters for BKA_NEXT
    // and BKA_PREV.
    ULONG Insert(USHORT style, USHORT order = BKA_LAST, ULONG reference = 0) const
    {
        return LONGFROMMR(WinSendMsg(book, BKM_INSERTPAGE, MPFROMLONG(reference), MPFROM2SHORT(style, order)));
    }
    ULONG Query(ULONG reference, USHORT order, USHORT filter = 0) const
    {
        return LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(reference), MPFROM2SHORT(order, filter)));
    }
    ULONG Top() const { return Query(0, BKA_TOP); }
    BOOL TurnTo(ULONG page) const
    {
        return LONGFROMMR(WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(page), nullptr));
    }
    BOOL SetPageWindow(ULONG page, HWND window) const
    {
        return LONGFROMMR(WinSendMsg(book, BKM_SETPAGEWINDOWHWND, MPFROMLONG(page), MPFROMHWND(window)));
    }
    BOOL SetTabText(ULONG page, const char* text) const
    {
        return LONGFROMMR(WinSendMsg(book, BKM_SETTABTEXT, MPFROMLONG(page), MPFROMP(text)));
    }
    // Created without WS_VISIBLE, so a page window that shows later was shown by the notebook. Its
    // parent is the owner until a page takes it.
    HWND NewPageWindow(LONG cx = 100, LONG cy = 80) const
    {
        return WinCreateWindow(owner, "BookPage", "", 0, 0, 0, cx, cy, owner, HWND_TOP, 0, nullptr, nullptr);
    }
    // Keeps the low 16 bits, which hold the error code; the upper half of an ERRORID holds the
    // severity.
    ERRORID LastError() const { return WinGetLastError(hab) & 0xFFFF; }

    NotebookWidget& Widget() const
    {
        return *qobject_cast<NotebookWidget*>(WindowFromHandle(book)->widget.data());
    }
    // Worked out anew at the widget's present size, so a layout fetched before a resize or a page
    // turn must be fetched again.
    NotebookLayout Layout() const { return Widget().Layout(Widget().size()); }

    // The style bit and the widget must agree. isHidden looks at the widget's own state, so a
    // hidden ancestor alone does not make this false.
    static bool Shown(HWND hwnd)
    {
        const Window* w = WindowFromHandle(hwnd);
        return w && (w->style & WS_VISIBLE) && w->widget && !w->widget->isHidden();
    }

    HAB hab = 0;
    HMQ hmq = 0;
    HWND owner = 0;
    HWND book = 0;
};
