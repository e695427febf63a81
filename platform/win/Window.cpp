/*
 * Creates, links, queries and destroys the windows behind the handles. CreateWindowOfClass fills a
 * record, links it among its siblings, attaches a widget and sends WM_CREATE; DestroyWindowTree
 * takes all this apart again, contents first. The window tree and Qt's widget tree are changed
 * together, and the style bits for visible and disabled follow the widget's state. A message sent
 * to a window may run code that destroys windows, so creation and teardown look the handle up
 * again afterwards.
 */
#include <cstdio>
#include <QAbstractButton>
#include <algorithm>
#include <cstring>

#include "platform/gpi/Surface.h"
#include "platform/pmgpi.h"
#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/ExitList.h"
#include "platform/win/Frame.h"
#include "platform/win/HelpHook.h"
#include "platform/win/Painting.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTree.h"
#include "platform/win/WindowWidget.h"

namespace {

bool IsDesktop(HWND hwnd)
{
    return hwnd == 0 || hwnd == HWND_DESKTOP;
}

// Finds the list through w.parent, so it must run before the parent is changed.
void Unlink(Window& w)
{
    auto& siblings = SiblingsOf(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w.handle), siblings.end());
}

}  // namespace

void LinkWindow(Window& w)
{
    auto& siblings = SiblingsOf(w);
    // The front of the list is the top of the z-order, so a newly linked window covers its
    // siblings.
    siblings.insert(siblings.begin(), w.handle);
}

void AttachWidget(Window& w, QWidget* widget)
{
    Window* parent = WindowFromHandle(w.parent);
    // A desktop parent has no record, and a parent may have no widget; in both cases the widget
    // has to stand as a window of its own.
    if (parent && parent->widget) {
        widget->setParent(parent->widget);
    } else if (!widget->isWindow()) {
        widget->setParent(nullptr);
        widget->setWindowFlag(Qt::Window, true);
    }
    widget->setProperty("pmhwnd", QVariant::fromValue<qulonglong>(w.handle));
    WatchWidget(widget);
    w.widget = widget;
    // A font text that cannot be read leaves the widget's font as it was.
    if (!w.presFont.empty()) {
        if (const auto font = FontFromPresParam(w.presFont.c_str()))
            widget->setFont(*font);
    }
    if (w.style & WS_DISABLED)
        widget->setEnabled(false);
}

// Class and parent are checked before NewWindow, so a call refused for either leaves no record.
// Later failures go through DestroyWindowTree, which also copes with a window that has no widget
// yet.
HWND CreateWindowOfClass(HWND parent, PCSZ cls, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy,
                         HWND owner, ULONG id, const void* ctlData, const PRESPARAMS* pres)
{
    const WindowClass* windowClass = FindClass(cls);
    if (!windowClass) {
        SetLastError(PMERR_NOT_REGISTERED);
        return 0;
    }
    if (!IsDesktop(parent) && !WindowFromHandle(parent)) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    Window& w = NewWindow();
    w.classKey = windowClass->key;
    w.className = windowClass->name;
    // A built-in class has no registered name. The low 16 bits of its key give at most "#65535",
    // which fits the eight bytes with its terminator.
    if (w.className.empty()) {
        char number[8];
        snprintf(number, sizeof(number), "#%u", static_cast<unsigned>(windowClass->key & 0xFFFF));
        w.className = number;
    }
    w.proc = windowClass->proc;
    w.classStyle = windowClass->style;
    // 0 and HWND_DESKTOP both mean the desktop; storing one value lets later code compare parents
    // directly.
    w.parent = IsDesktop(parent) ? HWND_DESKTOP : parent;
    // An unknown owner is dropped without an error, whereas an unknown parent fails the call.
    w.owner = WindowFromHandle(owner) ? owner : 0;
    w.id = static_cast<USHORT>(id);
    // Visibility is held back until WM_CREATE has been accepted; SetShown sets the bit again at
    // the end.
    w.style = style & ~WS_VISIBLE;
    w.text = text ? text : "";
    if (pres) {
        w.pres = *pres;
        w.presFont = pres->pszFontNameSize ? pres->pszFontNameSize : "";
        // Points at the window's own copy, as the caller's string may not live as long as the
        // window.
        w.pres.pszFontNameSize = w.presFont.empty() ? nullptr : w.presFont.c_str();
    }
    w.x = x;
    w.y = y;
    w.cx = std::max<LONG>(cx, 0);
    w.cy = std::max<LONG>(cy, 0);
    // Linked before the factory runs, so the window can already be found through its parent while
    // its control is being built.
    LinkWindow(w);

    QWidget* widget = windowClass->factory ? windowClass->factory(w, ctlData, pres) : new WindowWidget;
    if (!widget) {
        DestroyWindowTree(w.handle);
        SetLastError(PMERR_WINDOW_NOT_CREATED);
        return 0;
    }
    // A window of the program's own class joins the Tab order only when asked.
    if (!windowClass->factory && (style & WS_TABSTOP))
        widget->setFocusPolicy(Qt::StrongFocus);
    AttachWidget(w, widget);
    ApplyGeometry(w);
    widget->setVisible(false);

    // The handle is copied first because the procedure may destroy the window during WM_CREATE,
    // after which w must not be touched. A nonzero answer refuses the creation; if the window is
    // already gone, DestroyWindowTree does nothing.
    const HWND hwnd = w.handle;
    const MRESULT refused = WinSendMsg(hwnd, WM_CREATE, MPFROMP(ctlData), nullptr);
    Window* created = WindowFromHandle(hwnd);
    if (!created || refused) {
        DestroyWindowTree(hwnd);
        SetLastError(PMERR_WINDOW_NOT_CREATED);
        return 0;
    }
    if (style & WS_VISIBLE)
        SetShown(*created, true);
    return hwnd;
}

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                     HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData, PVOID pPresParams)
{
    if (pmtest::ShouldFail("WinCreateWindow")) {
        SetLastError(PMERR_WINDOW_NOT_CREATED);
        return 0;
    }
    const HWND hwnd = CreateWindowOfClass(hwndParent, pszClass, pszName, flStyle, x, y, cx, cy, hwndOwner, id,
                                          pCtlData, static_cast<const PRESPARAMS*>(pPresParams));
    // LinkWindow has already put the window on top, so only another place needs a move. With
    // SWP_ZORDER alone the zeros for position and size are ignored.
    if (hwnd && hwndInsertBehind != HWND_TOP && hwndInsertBehind != 0)
        WinSetWindowPos(hwnd, hwndInsertBehind, 0, 0, 0, 0, SWP_ZORDER);
    return hwnd;
}

// The order is fixed: mark, hide, send WM_DESTROY while the children still exist, then remove
// children, owned windows and finally the record. The mark makes a second call for the same window
// return at once, for instance when its procedure calls WinDestroyWindow during WM_DESTROY.
void DestroyWindowTree(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w || w->destroying)
        return;
    w->destroying = true;
    const bool keepWidgets = ToolkitFinishing();
    if (w->widget && !keepWidgets)
        w->widget->hide();
    WinSendMsg(hwnd, WM_DESTROY, nullptr, nullptr);

    // Children first, then the top-level windows this one owns (dialogs,
    // the notebook), as they cannot outlive it.
    for (HWND child : std::vector<HWND>(WindowFromHandle(hwnd)->children))
        DestroyWindowTree(child);
    // Both loops walk copies, as each nested call unlinks a window from the live list. A copy can
    // hold handles that are gone by now, hence the lookup before the owner is read.
    for (HWND other : std::vector<HWND>(TopLevelWindows())) {
        const Window* o = WindowFromHandle(other);
        if (o && o->owner == hwnd)
            DestroyWindowTree(other);
    }

    // The record is still there after all these calls, because the mark stops a nested
    // DestroyWindowTree from erasing it.
    w = WindowFromHandle(hwnd);
    Unlink(*w);
    // With the toolkit finishing, its widgets and images are left to the
    // process's end.
    if (w->windowDC && !keepWidgets)
        DestroySurfaceDC(w->windowDC);
    if (QWidget* widget = w->widget.data(); widget && !keepWidgets) {
        // The widget may be handling the very event that led here, so Qt deletes it later; until
        // then it must no longer carry the handle of an erased window.
        widget->setProperty("pmhwnd", QVariant());
        widget->deleteLater();
    }
    // A control's own record may own widgets of its own (a pull-down's menu)
    // and the surface an image: both are left behind as well.
    if (keepWidgets) {
        // Giving up the pointers keeps the record's own destructor from deleting what they point
        // to.
        static_cast<void>(w->extension.release());
        static_cast<void>(w->surface.release());
    }
    EraseWindow(hwnd);
}

BOOL WinDestroyWindow(HWND hwnd)
{
    if (!WindowFromHandle(hwnd)) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    DestroyWindowTree(hwnd);
    return TRUE;
}

// Does nothing, and sets no error, when the parent is unchanged or unknown. The window lands on
// top of its new siblings.
void ReparentWindow(Window& w, HWND newParent)
{
    if (IsDesktop(newParent))
        newParent = HWND_DESKTOP;
    if (newParent == w.parent || (newParent != HWND_DESKTOP && !WindowFromHandle(newParent)))
        return;
    // Qt hides a widget when its parent changes, so the state is noted here and put back at the
    // end.
    const bool shown = IsShown(w);
    Unlink(w);
    w.parent = newParent;
    LinkWindow(w);
    if (QWidget* widget = w.widget.data()) {
        Window* parent = WindowFromHandle(newParent);
        if (parent && parent->widget)
            widget->setParent(parent->widget);
        else
            widget->setParent(nullptr, Qt::Window);
        // The noted geometry was counted from the former parent and no longer holds.
        w.appliedGeometry = QRect();
        ApplyGeometry(w);
        widget->setVisible(shown);
    }
}

BOOL WinIsWindow(HAB, HWND hwnd)
{
    return WindowFromHandle(hwnd) ? TRUE : FALSE;
}

bool IsShown(const Window& w)
{
    return (w.style & WS_VISIBLE) != 0;
}

void SetShown(Window& w, bool shown)
{
    if (shown)
        w.style |= WS_VISIBLE;
    else
        w.style &= ~WS_VISIBLE;
    // The style bit changes even without a widget, so WinIsWindowVisible can answer for such
    // windows too.
    if (w.widget)
        w.widget->setVisible(shown);
}

BOOL WinIsWindowVisible(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    if (!w)
        return FALSE;
    // One hidden ancestor is enough: a shown button in a hidden dialog gives FALSE. The walk ends
    // at the desktop, which has no record.
    for (; w; w = WindowFromHandle(w->parent)) {
        if (!IsShown(*w))
            return FALSE;
    }
    return TRUE;
}

HWND WinWindowFromID(HWND hwndParent, ULONG id)
{
    const Window* parent = WindowFromHandle(hwndParent);
    if (!parent && hwndParent != HWND_DESKTOP) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    // Ids need not be unique (the teacher frame and the Next button are both
    // 1); the window made first wins, as it sits lowest.
    const auto& children = parent ? parent->children : TopLevelWindows();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Window* c = WindowFromHandle(*it);
        if (c && c->id == id)
            return *it;
    }
    // Finding no such id is not treated as an error; only an unknown parent sets one.
    return 0;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd)
{
    const Window* w = WindowFromHandle(hwnd);
    if (!w) {
        // The desktop has no record, so its top and bottom children come from the top-level list;
        // any other query on it fails.
        if (hwnd == HWND_DESKTOP && (cmd == QW_TOP || cmd == QW_BOTTOM)) {
            const auto& top = TopLevelWindows();
            return top.empty() ? 0 : (cmd == QW_TOP ? top.front() : top.back());
        }
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    // Lists run from the topmost down: among A, B, C the next of B is C and its previous is A, and
    // A has no previous. QW_TOP and QW_BOTTOM look at the window's children instead, not at its
    // siblings.
    const auto& siblings = SiblingsOf(*w);
    const auto self = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (cmd) {
    case QW_PARENT:
        return w->parent;
    case QW_OWNER:
    case QW_FRAMEOWNER:
        return w->owner;
    case QW_NEXT:
        return self != siblings.end() && self + 1 != siblings.end() ? *(self + 1) : 0;
    case QW_PREV:
        return self != siblings.end() && self != siblings.begin() ? *(self - 1) : 0;
    case QW_TOP:
        return w->children.empty() ? 0 : w->children.front();
    case QW_BOTTOM:
        return w->children.empty() ? 0 : w->children.back();
    default:
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index)
{
    const Window* w = WindowFromHandle(hwnd);
    if (!w || index != QWS_ID) {
        SetLastError(w ? PMERR_INVALID_PARAMETER : PMERR_INVALID_HWND);
        return 0;
    }
    return w->id;
}

Window* FrameOf(Window& w)
{
    // The search starts with the window itself and stops at the nearest dialog or frame, so nested
    // ones win over outer ones; null when there is none.
    for (Window* f = &w; f; f = WindowFromHandle(f->parent)) {
        if (IsDialog(*f) || IsClass(*f, WC_FRAME))
            return f;
    }
    return nullptr;
}

void ShowWindowText(Window& w)
{
    // The class's own way comes first. Otherwise a button widget gets the text as its label, and
    // for other widgets nothing changes on screen.
    if (const WindowClass* c = FindClassByKey(w.classKey); c && c->showText) {
        c->showText(w);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w.widget.data()))
        button->setText(MnemonicText(w.text));
}

QString ShownText(const Window& w)
{
    return QString::fromStdString(w.text);
}

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    w->text = pszText ? pszText : "";
    // A frame's text is its title bar's.
    if (IsClass(*w, WC_FRAME)) {
        // The text is stored in both records, as WinQueryWindowText reads a frame's text from its
        // title bar when there is one.
        if (Window* title = WindowFromHandle(WinWindowFromID(hwnd, FID_TITLEBAR))) {
            title->text = w->text;
            ShowWindowText(*title);
        }
    }
    ShowWindowText(*w);
    return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PSZ pchBuffer)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w || !pchBuffer || cchBufferMax < 1) {
        // The handle is judged first, so an unknown window is reported as such even when the
        // buffer is unusable too.
        SetLastError(w ? PMERR_INVALID_PARAMETER : PMERR_INVALID_HWND);
        return 0;
    }
    std::string text = w->text;
    if (IsClass(*w, WC_FRAME)) {
        if (const Window* title = WindowFromHandle(WinWindowFromID(hwnd, FID_TITLEBAR)))
            text = title->text;
    }
    // One byte is kept for the terminator: a buffer of 5 gets "Note" from "Notebook", and the call
    // returns 4.
    const size_t copied = std::min(text.size(), static_cast<size_t>(cchBufferMax) - 1);
    std::memcpy(pchBuffer, text.data(), copied);
    pchBuffer[copied] = '\0';
    return static_cast<LONG>(copied);
}

BOOL WinEnableWindow(HWND hwnd, BOOL fEnable)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // The style is changed even when there is no widget yet; AttachWidget then disables the widget
    // it is given.
    if (fEnable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    if (w->widget)
        w->widget->setEnabled(fEnable != FALSE);
    return TRUE;
}

QWidget* HostWidget(HWND hwnd)
{
    const Window* w = WindowFromHandle(hwnd);
    return w ? w->widget.data() : nullptr;
}

void SendControlNotify(Window& control, USHORT code, MPARAM mp2)
{
    // The notice goes to the owner, not the parent, and is handled before this returns. The owner
    // may destroy the control meanwhile, so callers must look it up again before using it.
    WinSendMsg(control.owner, WM_CONTROL, MPFROM2SHORT(control.id, code), mp2);
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM)
{
    switch (msg) {
    case WM_CLOSE:
        // By default closing a window ends the message loop; a procedure that wants only its
        // window to go must handle WM_CLOSE itself.
        WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
        return nullptr;
    case WM_PAINT:
        // Nothing is drawn, but the window must be marked valid or it would go on asking for
        // WM_PAINT.
        if (Window* w = WindowFromHandle(hwnd))
            ValidateWindow(*w);
        return nullptr;
    case WM_HELP: {
        // The request may have reached a window further up, so help is sought for the one with the
        // focus, and for this one when none has it.
        const HWND focus = WinQueryFocus(HWND_DESKTOP);
        HelpForWindow(focus ? focus : hwnd);
        return nullptr;
    }
    default:
        return nullptr;
    }
}
