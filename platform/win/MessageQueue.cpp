/*
 * Joins a single in-process queue of posted messages to Qt's event loop. WinInitialize has to
 * succeed before WinCreateMsgQueue, and posting and WinGetMsg fail until the queue exists.
 * WinPostMsg appends and wakes Qt; WinGetMsg and RunLoopUntil take the oldest matching message or
 * block in Qt until something happens. Dispatching ends in WinSendMsg, which calls the window's
 * procedure directly. Windows can vanish during such calls, so code here keeps handles across them
 * and looks the window up again.
 */
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QScreen>
#include <csignal>
#include <deque>

#include "platform/pmtest.h"
#include "platform/ini/Profile.h"
#include "platform/nls/Catalogues.h"
#include "platform/pmwin.h"
#include "platform/testing/StartupProbe.h"
#include "platform/text/FontConfiguration.h"
#include "platform/win/Accessible.h"
#include "platform/win/Appearance.h"
#include "platform/win/Builtins.h"
#include "platform/win/ExitList.h"
#include "platform/win/Frame.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/Pointers.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTree.h"

namespace {

constexpr HAB TheAnchorBlock = 0x100;
constexpr HMQ TheQueue = 0x200;
// Far more than the program ever has waiting; a posting loop fails instead
// of eating memory.
constexpr size_t QueueLimit = 10000;

// The one reverse-DNS name the desktop entry, the metainfo and the icon share.
constexpr char ApplicationId[] = "org.quizzle.Quizzle";

// QApplication takes argc by reference and strips the arguments it handles, so the caller's own
// variables are passed on, not copies.
int* ProgramArgc = nullptr;
char** ProgramArgv = nullptr;

bool Initialized = false;
bool QueueExists = false;
// Number of WaitForEvents calls now on the stack; above zero, the running code was reached from a
// Qt event.
int LoopDepth = 0;

// Allocated once and not freed, so WinTerminate can still clear it while the process ends.
std::deque<QMSG>& Queue()
{
    static auto* queue = new std::deque<QMSG>;
    return *queue;
}

// Null for a plain QCoreApplication as well as for none; WinInitialize and RunLoopUntil treat the
// two alike.
QApplication* Application()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool Matches(const QMSG& m, HWND hwndFilter, ULONG first, ULONG last)
{
    // Passes whatever the filter, so that a loop waiting for particular messages can still be
    // ended.
    if (m.msg == WM_QUIT)
        return true;
    // The filter window stands for itself and its descendants, found by climbing the parents. A
    // message without a window does not pass.
    if (hwndFilter != 0) {
        bool inside = false;
        for (HWND h = m.hwnd; h != 0 && h != HWND_DESKTOP;) {
            if (h == hwndFilter) {
                inside = true;
                break;
            }
            const Window* w = WindowFromHandle(h);
            h = w ? w->parent : 0;
        }
        if (!inside)
            return false;
    }
    if (first == 0 && last == 0)
        return true;
    // A reversed range excludes what lies between: first 20 and last 10 accept 20 and up or 10 and
    // below, and refuse 11 to 19.
    return first <= last ? (m.msg >= first && m.msg <= last) : (m.msg >= first || m.msg <= last);
}

// Messages passed over keep their place and order for a later call with another filter; out is
// untouched when nothing matches.
bool TakeMessage(QMSG& out, HWND hwndFilter, ULONG first, ULONG last)
{
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (Matches(*it, hwndFilter, first, last)) {
            out = *it;
            queue.erase(it);
            return true;
        }
    }
    return false;
}

// Widgets of destroyed windows are deleted later, since one of them may be
// handling the event that destroyed it; the outermost loop is a safe place.
void DeleteDestroyedWidgets()
{
    if (LoopDepth == 0 && QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns after some Qt events, which need not have queued a message, so callers look at the queue
// again in a loop. Handlers run from here may start a nested loop, hence a depth and not a flag.
void WaitForEvents()
{
    ++LoopDepth;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --LoopDepth;
}

}  // namespace

void SetProgramArguments(int* argc, char** argv)
{
    ProgramArgc = argc;
    ProgramArgv = argv;
}

bool InsideEventProcessing()
{
    return LoopDepth > 0;
}

HAB WinInitialize(ULONG)
{
    if (pmtest::ShouldFail("WinInitialize"))
        return 0;
    // Calls are not counted: however often this succeeded, one WinTerminate ends it.
    if (Initialized)
        return TheAnchorBlock;
    // A write past the file size limit then fails with EFBIG, which the file
    // services report, instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    // A display that goes away mid-write would end the process by SIGPIPE
    // before the toolkit sees the broken connection and ends it in order.
    signal(SIGPIPE, SIG_IGN);
    if (!QCoreApplication::instance()) {
        // Static because Qt goes on using argc and argv for as long as the application lives.
        static int argc = 1;
        static char name[] = "quizzle";
        static char* argv[] = {name, nullptr};
        StartReadingFontConfiguration();
        NameTheProgramForSettings();
        if (ProgramArgc && ProgramArgv)
            new QApplication(*ProgramArgc, ProgramArgv);
        else
            new QApplication(argc, argv);
        FinishReadingFontConfiguration();
        QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
        SetUpAppearance();
        InstallToolkitTranslation();
        InstallStartupProbe();
    }
    if (!Application())
        return 0;
    RegisterFrameClasses();
    RegisterMenuClass();
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterSpinButtonClass();
    RegisterEntryFieldClass();
    RegisterTableClass();
    RegisterNotebookClass();
    InstallAccessibility();
    Initialized = true;
    return TheAnchorBlock;
}

BOOL WinTerminate(HAB hab)
{
    if (!Initialized || hab != TheAnchorBlock) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // Walks a copy, since TopLevelWindows() is the live list and destroying a window may change
    // it.
    for (HWND hwnd : std::vector<HWND>(TopLevelWindows()))
        WinDestroyWindow(hwnd);
    for (HWND hwnd : AllWindows())
        DestroyWindowTree(hwnd);
    // Cleared after the windows, so that messages posted during their destruction go too.
    Queue().clear();
    QueueExists = false;
    ForgetRegisteredClasses();
    if (!ToolkitFinishing()) {
        ResetPointer();
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The Qt application stays for the rest of the process: the exit list
    // calls this while the process ends, when Qt can no longer be torn down,
    // and a later WinInitialize takes it up again.
    Initialized = false;
    return TRUE;
}

// HWND_DESKTOP is accepted though it has no entry in the window table; WinRegisterClass relies on
// this to test whether the system is initialized.
HAB WinQueryAnchorBlock(HWND hwnd)
{
    if (!Initialized)
        return 0;
    if (hwnd != HWND_DESKTOP && !WindowFromHandle(hwnd)) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    return TheAnchorBlock;
}

HMQ WinCreateMsgQueue(HAB hab, LONG)
{
    if (pmtest::ShouldFail("WinCreateMsgQueue"))
        return 0;
    if (!Initialized || hab != TheAnchorBlock || QueueExists) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    QueueExists = true;
    return TheQueue;
}

// Messages still waiting are dropped, not dispatched.
BOOL WinDestroyMsgQueue(HMQ hmq)
{
    if (!QueueExists || hmq != TheQueue) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    Queue().clear();
    QueueExists = false;
    return TRUE;
}

// Window 0 is allowed: the message can be read from the queue, but WinDispatchMsg ignores it.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (!QueueExists || (hwnd != 0 && !WindowFromHandle(hwnd))) {
        SetLastError(hwnd != 0 ? PMERR_INVALID_HWND : PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    if (Queue().size() >= QueueLimit) {
        SetLastError(PMERR_CALL_FAILED);
        return FALSE;
    }
    QMSG m{};
    m.hwnd = hwnd;
    m.msg = msg;
    m.mp1 = mp1;
    m.mp2 = mp2;
    m.time = static_cast<ULONG>(QDateTime::currentMSecsSinceEpoch());
    Queue().push_back(m);
    // A loop may be waiting for Qt events only.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    return TRUE;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    const Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return nullptr;
    }
    // Nothing of w may be read after the call, since the procedure may destroy its own window.
    const PFNWP proc = w->proc;
    return proc ? proc(hwnd, msg, mp1, mp2) : nullptr;
}

BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast)
{
    if (!pqmsg || hab != TheAnchorBlock || !QueueExists) {
        SetLastError(PMERR_INVALID_PARAMETER);
        // A caller that looks at the message and not at the result also sees the end of its loop.
        if (pqmsg)
            *pqmsg = QMSG{0, WM_QUIT, nullptr, nullptr, 0, {0, 0}};
        return FALSE;
    }
    for (;;) {
        DeleteDestroyedWidgets();
        if (TakeMessage(*pqmsg, hwndFilter, msgFilterFirst, msgFilterLast)) {
            if (pqmsg->msg != WM_QUIT)
                return TRUE;
            // A quit met by a nested RunLoopUntil is put back in the queue, so it too arrives here
            // in the end.
            ArmExitList();
            return FALSE;
        }
        WaitForEvents();
    }
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg)
{
    if (!pqmsg || pqmsg->hwnd == 0)
        return nullptr;
    return WinSendMsg(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

BOOL WinBroadcastMsg(HWND hwndParent, ULONG msg, MPARAM mp1, MPARAM mp2, ULONG rgf)
{
    const Window* parent = WindowFromHandle(hwndParent);
    if (!parent && hwndParent != HWND_DESKTOP) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // Collected first: the receivers may create or destroy windows.
    std::vector<HWND> receivers;
    // Goes through each list from its end, a parent before its descendants. With BMSG_DESCENDANTS,
    // children A and B, where B holds C and D, give B, D, C, A. A child that BMSG_FRAMEONLY leaves
    // out is still searched for frames below it.
    std::function<void(const std::vector<HWND>&)> collect = [&](const std::vector<HWND>& children) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const Window* child = WindowFromHandle(*it);
            if (!child)
                continue;
            if (!(rgf & BMSG_FRAMEONLY) || IsClass(*child, WC_FRAME))
                receivers.push_back(*it);
            if (rgf & BMSG_DESCENDANTS)
                collect(child->children);
        }
    };
    collect(parent ? parent->children : TopLevelWindows());
    for (HWND hwnd : receivers) {
        // An earlier receiver may have destroyed this one.
        if (!WindowFromHandle(hwnd))
            continue;
        if (rgf & BMSG_SEND)
            WinSendMsg(hwnd, msg, mp1, mp2);
        else
            WinPostMsg(hwnd, msg, mp1, mp2);
    }
    return TRUE;
}

// Tests done() before each message and each wait, so a condition already met returns at once, with
// nothing dispatched. Destroyed widgets are left for WinGetMsg to delete.
bool RunLoopUntil(const std::function<bool()>& done)
{
    while (!done()) {
        if (!Application())
            return false;
        QMSG m;
        if (TakeMessage(m, 0, 0, 0)) {
            if (m.msg == WM_QUIT) {
                // Back at the front, so that each enclosing loop finds it before other messages
                // and ends in turn.
                Queue().push_front(m);
                return false;
            }
            WinDispatchMsg(TheAnchorBlock, &m);
            // Goes back to done() before waiting: the message may have met the condition, and the
            // wait could then block for nothing.
            continue;
        }
        WaitForEvents();
    }
    return true;
}

ULONG RunModalLoop(Window& w)
{
    // The lambda holds the handle, not w, because the window may be destroyed while the loop runs;
    // w is not used after this line.
    const HWND hwnd = w.handle;
    const bool dismissed = RunLoopUntil([hwnd] {
        Window* current = WindowFromHandle(hwnd);
        return !current || (DialogDataOf(*current) && DialogDataOf(*current)->dismissed);
    });
    Window* current = WindowFromHandle(hwnd);
    const DialogData* dialog = current ? DialogDataOf(*current) : nullptr;
    // DID_ERROR covers a quit, a window destroyed before it was dismissed, and a window without
    // dialog data.
    return dismissed && dialog && dialog->dismissed ? dialog->dismissResult : DID_ERROR;
}
