/*
 * Creates standard frame windows, lays out what is inside them and handles their messages and
 * system commands. WinCreateStdWindow checks its arguments and resources, builds the frame, its
 * controls and its client in that order, and shows the result last. From then on FrameProc drives
 * the rest: a size change goes to LayoutFrame, menu commands go to the client, and system commands
 * go to SystemCommand. The flags and the client handle that these steps share live in the
 * FrameData held as the window's extension. Rectangles inside a frame count y upwards from its
 * bottom edge.
 */
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Accelerators.h"
#include "platform/win/Builtins.h"
#include "platform/win/ExitList.h"
#include "platform/win/Frame.h"
#include "platform/win/Menus.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTree.h"

namespace {

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window* w = WindowFromHandle(hwnd);
    FrameData* frame = w ? FrameDataOf(*w) : nullptr;
    switch (msg) {
    case WM_SIZE:
        if (w)
            LayoutFrame(*w);
        return nullptr;
    case WM_COMMAND:
    // The client's result is returned as the frame's own. While no live client exists, as during
    // creation, the message ends here with a null result.
    case WM_INITMENU:
        // Menu and accelerator commands are the client's business.
        if (frame && WindowFromHandle(frame->client))
            return WinSendMsg(frame->client, msg, mp1, mp2);
        return nullptr;
    case WM_SYSCOMMAND:
        if (w)
            SystemCommand(*w, SHORT1FROMMP(mp1));
        return nullptr;
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

// A title bar has no widget of its own: a top-level frame passes the text to the window system,
// while a child frame repaints to draw it. It does nothing until the frame has its widget, so the
// widget must be attached before CreateTitleBar runs.
void ShowTitle(Window& titleBar)
{
    Window* frame = WindowFromHandle(titleBar.parent);
    if (!frame || !frame->widget)
        return;
    if (frame->widget->isWindow())
        frame->widget->setWindowTitle(ShownText(titleBar));
    else
        frame->widget->update();
}

QRect DefaultFrameGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // At most 800 by 600, and at most nine tenths of the available area: 1024 by 768 gives 800 by
    // 600, while 640 by 480 gives 576 by 432.
    const QSize size(std::min(800, available.width() * 9 / 10), std::min(600, available.height() * 9 / 10));
    QRect geometry(QPoint(0, 0), size);
    geometry.moveCenter(available.center());
    return geometry;
}

Qt::WindowFlags TopLevelFlags(ULONG flags)
{
    // CustomizeWindowHint turns off the toolkit's default decorations, so a button or title
    // appears only if its flag adds it below.
    Qt::WindowFlags qt = Qt::Window | Qt::CustomizeWindowHint;
    if (flags & FCF_TITLEBAR)
        qt |= Qt::WindowTitleHint;
    if (flags & FCF_SYSMENU)
        qt |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (flags & FCF_MINBUTTON)
        qt |= Qt::WindowMinimizeButtonHint;
    if (flags & FCF_MAXBUTTON)
        qt |= Qt::WindowMaximizeButtonHint;
    return qt;
}

}  // namespace

// Also succeeds for dialogs, because DialogData derives from FrameData; use IsDialog to tell them
// apart. A window without an extension gives null.
FrameData* FrameDataOf(Window& w)
{
    return dynamic_cast<FrameData*>(w.extension.get());
}

DialogData* DialogDataOf(Window& w)
{
    return dynamic_cast<DialogData*>(w.extension.get());
}

bool IsDialog(const Window& w)
{
    return dynamic_cast<const DialogData*>(w.extension.get()) != nullptr;
}

int FrameBorder(const Window& frame)
{
    const auto* data = dynamic_cast<const FrameData*>(frame.extension.get());
    // A top-level frame gets its border from the window system, so it takes no room inside the
    // widget.
    if (!data || !frame.widget || frame.widget->isWindow())
        return 0;
    // The sizing border wins when several border flags are set.
    if (data->flags & FCF_SIZEBORDER)
        return 4;
    return (data->flags & (FCF_DLGBORDER | FCF_BORDER)) ? 2 : 0;
}

int FrameTitleHeight(const Window& frame)
{
    const auto* data = dynamic_cast<const FrameData*>(frame.extension.get());
    if (!data || !(data->flags & FCF_TITLEBAR) || !frame.widget || frame.widget->isWindow())
        return 0;
    // Follows the frame's font, with 6 pixels to spare: a font 15 pixels high gives a title bar of
    // 21.
    return QFontMetrics(frame.widget->font()).height() + 6;
}

namespace {

// Places the title bar and the menu bar and gives what is left below them.
RECTL PlaceFrameControls(Window& frame)
{
    const HWND hwnd = frame.handle;
    const LONG border = FrameBorder(frame);
    const LONG title = FrameTitleHeight(frame);
    const LONG width = std::max<LONG>(frame.cx - 2 * border, 0);
    // The lower edge of the title bar, as y grows upwards. With cy 100, border 4 and title 20 it
    // is 76; a menu bar 22 high then lowers it to 54, and the client gets 4 to 54.
    LONG top = frame.cy - border - title;
    if (Window* titleBar = WindowFromHandle(WinWindowFromID(hwnd, FID_TITLEBAR)); titleBar && title > 0)
        SetWindowRect(*titleBar, border, top, width, title);
    if (Window* menu = WindowFromHandle(WinWindowFromID(hwnd, FID_MENU)); menu && menu->widget) {
        QWidget* bar = menu->widget.data();
        // A menu bar may wrap its items onto more rows when the frame is narrow, so its height is
        // asked for at the actual width.
        const int height = bar->hasHeightForWidth() ? bar->heightForWidth(width) : bar->sizeHint().height();
        SetWindowRect(*menu, border, top - height, width, height);
        top -= height;
    }
    // The clamp keeps the client's height at zero, not negative, when the frame is too small for
    // its controls.
    return {border, border, border + width, std::max<LONG>(top, border)};
}

}  // namespace

void LayoutFrame(Window& frame)
{
    const HWND client = FrameDataOf(frame) ? FrameDataOf(frame)->client : 0;
    const RECTL r = PlaceFrameControls(frame);
    if (Window* c = WindowFromHandle(client))
        SetWindowRect(*c, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom);
}

void SystemCommand(Window& frame, USHORT command)
{
    QWidget* widget = frame.widget.data();
    switch (command) {
    // The client decides about closing, and the frame gets the message only if it has no live
    // client. The handler may destroy the frame, so nothing here uses it afterwards.
    case SC_CLOSE: {
        const FrameData* data = FrameDataOf(frame);
        const HWND client = data && WindowFromHandle(data->client) ? data->client : frame.handle;
        WinSendMsg(client, WM_CLOSE, nullptr, nullptr);
        return;
    }
    case SC_MOVE:
        if (auto* frameWidget = dynamic_cast<FrameWidget*>(widget))
            frameWidget->BeginKeyboardMove();
        return;
    case SC_MINIMIZE:
        if (widget && widget->isWindow())
            widget->showMinimized();
        return;
    case SC_MAXIMIZE:
        if (widget && widget->isWindow())
            widget->showMaximized();
        return;
    case SC_RESTORE:
        if (widget && widget->isWindow())
            widget->showNormal();
        return;
    default:
        return;
    }
}

HWND CreateTitleBar(Window& frame, PCSZ title)
{
    Window& w = NewWindow();
    w.classKey = ClassKeyOf(WC_TITLEBAR);
    w.className = "#9";
    w.proc = WinDefWindowProc;
    w.parent = frame.handle;
    w.owner = frame.handle;
    w.id = FID_TITLEBAR;
    w.style = WS_VISIBLE;
    w.text = title ? title : "";
    LinkWindow(w);
    ShowTitle(w);
    return w.handle;
}

void RegisterFrameClasses()
{
    RegisterBuiltinClass(WC_FRAME, nullptr, FrameProc);
    RegisterBuiltinClassWithText(WC_TITLEBAR, nullptr, WinDefWindowProc, ShowTitle);
}

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, ULONG* pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG styleClient, HMODULE, ULONG idResources, HWND* phwndClient)
{
    // Cleared first, so the caller reads 0 after any failure below.
    if (phwndClient)
        *phwndClient = 0;
    if (pmtest::ShouldFail("WinCreateStdWindow")) {
        SetLastError(PMERR_WINDOW_NOT_CREATED);
        return 0;
    }
    const ULONG flags = pflCreateFlags ? *pflCreateFlags : 0;
    const bool topLevel = hwndParent == 0 || hwndParent == HWND_DESKTOP;
    Window* parent = topLevel ? nullptr : WindowFromHandle(hwndParent);
    // The atom test comes first because a built-in class is not a string whose first character can
    // be read. A null or empty name means a frame without a client.
    const bool hasClient = pszClientClass && (IsBuiltinAtom(pszClientClass) || *pszClientClass);
    if (!WinQueryAnchorBlock(HWND_DESKTOP) || (!topLevel && (!parent || !parent->widget))) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    if (hasClient && !FindClass(pszClientClass)) {
        SetLastError(PMERR_NOT_REGISTERED);
        return 0;
    }
    // Resources are looked up before any window is made, so a missing one fails the call with
    // nothing to undo.
    const MENUTEMPLATE* menu = (flags & FCF_MENU) ? FindMenuTemplate(idResources) : nullptr;
    const ACCELTABLE* accelerators = (flags & FCF_ACCELTABLE) ? FindAccelTable(idResources) : nullptr;
    const ICONRESOURCE* icon = (flags & FCF_ICON) ? FindIcon(idResources) : nullptr;
    if (((flags & FCF_MENU) && !menu) || ((flags & FCF_ACCELTABLE) && !accelerators) ||
        ((flags & FCF_ICON) && (!icon || !icon->apszXpm))) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }

    Window& w = NewWindow();
    const HWND hwnd = w.handle;
    w.classKey = ClassKeyOf(WC_FRAME);
    w.className = "#1";
    w.proc = FrameProc;
    w.parent = topLevel ? HWND_DESKTOP : hwndParent;
    w.id = static_cast<USHORT>(idResources);
    // Kept hidden until the end, so that the frame appears with its controls and client in place.
    w.style = flStyle & ~WS_VISIBLE;
    w.text = pszTitle ? pszTitle : "";
    auto data = std::make_unique<FrameData>();
    data->flags = flags;
    w.extension = std::move(data);
    LinkWindow(w);
    auto* widget = new FrameWidget(nullptr, topLevel ? TopLevelFlags(flags) : Qt::Widget);
    AttachWidget(w, widget);
    widget->setVisible(false);
    if (icon)
        widget->setWindowIcon(QIcon(QPixmap(icon->apszXpm)));

    if (flags & FCF_TITLEBAR)
        CreateTitleBar(w, pszTitle);
    if (flags & FCF_SYSMENU)
        CreateSystemMenu(*WindowFromHandle(hwnd));
    if (menu)
        CreateMenuBar(*WindowFromHandle(hwnd), *menu);
    if (accelerators)
        InstallAccelerators(*WindowFromHandle(hwnd), *accelerators);

    // The shell's position: a sensible size, centred on the screen.
    if (topLevel && (flags & FCF_SHELLPOSITION)) {
        const QRect g = DefaultFrameGeometry();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int screenHeight = screen ? screen->geometry().height() : 768;
        Window* frame = WindowFromHandle(hwnd);
        frame->x = g.x();
        // Turns the toolkit's downward y into the distance from the screen's bottom: on a screen
        // 1080 high, a top of 200 and a height of 600 give 280.
        frame->y = screenHeight - g.y() - g.height();
        frame->cx = g.width();
        frame->cy = g.height();
    }
    ApplyGeometry(*WindowFromHandle(hwnd));
    const RECTL area = PlaceFrameControls(*WindowFromHandle(hwnd));

    if (hasClient) {
        const LONG cx = area.xRight - area.xLeft;
        const LONG cy = area.yTop - area.yBottom;
        const HWND client = CreateWindowOfClass(hwnd, pszClientClass, nullptr, styleClient, area.xLeft, area.yBottom,
                                                cx, cy, hwnd, FID_CLIENT, nullptr, nullptr);
        // The frame itself may be gone once its client has been created, so its handle is checked
        // again before it is destroyed or used.
        if (!client || !WindowFromHandle(hwnd)) {
            if (WindowFromHandle(hwnd))
                DestroyWindowTree(hwnd);
            SetLastError(PMERR_WINDOW_NOT_CREATED);
            return 0;
        }
        // Set only now, so a WM_SIZE that reaches the frame earlier places the title and menu bars
        // but no client.
        FrameDataOf(*WindowFromHandle(hwnd))->client = client;
        // As if the shell had just sized the frame.
        if (cx > 0 || cy > 0)
            WinSendMsg(client, WM_SIZE, MPFROM2SHORT(0, 0),
                       MPFROM2SHORT(static_cast<USHORT>(cx), static_cast<USHORT>(cy)));
        // A frame inside another window leaves the focus where it is: its
        // client would otherwise stay its window's focus child.
        if (Window* c = WindowFromHandle(client); c && c->widget && topLevel)
            c->widget->setFocus(Qt::OtherFocusReason);
        if (phwndClient)
            *phwndClient = client;
    }
    if (flStyle & WS_VISIBLE) {
        if (Window* frame = WindowFromHandle(hwnd))
            SetShown(*frame, true);
    }
    ArmExitList();
    return hwnd;
}
