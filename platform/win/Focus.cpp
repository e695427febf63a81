#include <QApplication>
#include <QPointer>

#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/win/WindowTree.h"

namespace {

// The top-level widget focus was last given to: it keeps its focus child
// while it is not the active window (always so without a window manager).
QPointer<QWidget>& LastFocusWindow()
{
    static auto* window = new QPointer<QWidget>;
    return *window;
}

}  // namespace

BOOL WinSetFocus(HWND, HWND hwndSetFocus)
{
    if (pmtest::ShouldFail("WinSetFocus")) {
        SetLastError(PMERR_CALL_FAILED);
        return FALSE;
    }
    if (hwndSetFocus == 0 || hwndSetFocus == HWND_DESKTOP) {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        return TRUE;
    }
    Window* w = WindowFromHandle(hwndSetFocus);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    QWidget* widget = w->widget.data();
    QWidget* top = widget ? widget->window() : nullptr;
    // A window not shown within its frame or dialog (a hidden page) or one
    // that takes no focus cannot have it; a dialog still being set up can
    // give focus to its controls before it is shown.
    if (!widget || !widget->isEnabled() || !widget->isVisibleTo(top) || (widget == top && !IsShown(*w)) ||
        (widget != top && widget->focusPolicy() == Qt::NoFocus && !widget->focusProxy())) {
        SetLastError(PMERR_CANNOT_SET_FOCUS);
        return FALSE;
    }
    if (widget == top) {
        top->raise();
        top->activateWindow();
        if (QWidget* child = top->focusWidget())
            child->setFocus(Qt::OtherFocusReason);
        else
            top->setFocus(Qt::OtherFocusReason);
    } else {
        widget->setFocus(Qt::OtherFocusReason);
        if (top->isVisible() && !top->isActiveWindow())
            top->activateWindow();
    }
    LastFocusWindow() = top;
    return TRUE;
}

HWND WinQueryFocus(HWND)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus && LastFocusWindow())
        focus = LastFocusWindow()->focusWidget();
    const Window* w = focus ? WindowFromWidget(focus) : nullptr;
    return w ? w->handle : 0;
}
