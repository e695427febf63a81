/*
 * Keeps each window's PM rectangle and its widget's Qt geometry in step, and carries out the calls
 * that move, size, stack and show windows. ApplyGeometry pushes the stored rectangle to the
 * widget; SyncGeometryFromWidget takes over a geometry the widget got by other means, and queries
 * and moves run it first. Both record appliedGeometry, which tells such outside changes from their
 * own. A change of size sends WM_SIZE, whose handler may destroy the window, so the setters look
 * it up again by its handle.
 */
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/pmwin.h"
#include "platform/text/FontScale.h"
#include "platform/win/Painting.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTree.h"

namespace {

QRect Screen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// A window without a widget counts as top-level when its parent is the desktop.
bool IsTopLevel(const Window& w)
{
    return w.widget ? w.widget->isWindow() : w.parent == HWND_DESKTOP;
}

// The height PM y coordinates count up from, and the origin on the screen of
// the PM parent for a top-level widget whose parent is not the desktop.
LONG ParentHeight(const Window& w)
{
    if (const Window* parent = WindowFromHandle(w.parent); parent && !IsTopLevel(w))
        return parent->cy;
    return Screen().height();
}

// The parent's lower left corner in PM screen coordinates: on a screen 1080 high, a parent with
// its top at 200 and a height of 300 gives y 580. Child widgets get zero, as their Qt geometry is
// already relative to the parent.
QPoint ParentOrigin(const Window& w)
{
    const Window* parent = WindowFromHandle(w.parent);
    if (!parent || !IsTopLevel(w) || !parent->widget)
        return {0, 0};
    const QPoint topLeft = parent->widget->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), Screen().height() - (topLeft.y() + parent->cy)};
}

// Children keep their PM position, but their Qt y depends on this window's height: y 10 and height
// 20 lie at 270 in a parent 300 high and at 370 in one 400 high. They are placed before WM_SIZE
// goes out, so its handler finds them in place.
void SizeChanged(Window& w, LONG oldCx, LONG oldCy)
{
    WindowResized(w);
    for (HWND child : w.children) {
        if (Window* c = WindowFromHandle(child))
            ApplyGeometry(*c);
    }
    WinSendMsg(w.handle, WM_SIZE, MPFROM2SHORT(static_cast<USHORT>(oldCx), static_cast<USHORT>(oldCy)),
               MPFROM2SHORT(static_cast<USHORT>(w.cx), static_cast<USHORT>(w.cy)));
}

}  // namespace

// Two pixels a unit at the size the layout was made for, more at a larger
// desktop font. Rounded down, so that controls that meet in units meet or
// leave a pixel between them in pixels, and never overlap.
static LONG DialogUnitsToPixels(LONG du)
{
    // At a scale of 1.25, 7 units are 17.5 and give 17, while -7 gives -18. The clamp comes before
    // the cast because converting a double outside LONG's range is undefined.
    const double pixels = std::floor(double(du) * 2 * SystemFontScale());
    return static_cast<LONG>(std::clamp<double>(pixels, std::numeric_limits<LONG>::min(),
                                                std::numeric_limits<LONG>::max()));
}

LONG DialogUnitsToPixelsX(LONG du)
{
    return DialogUnitsToPixels(du);
}

LONG DialogUnitsToPixelsY(LONG du)
{
    return DialogUnitsToPixels(du);
}

void ApplyGeometry(Window& w)
{
    QWidget* widget = w.widget.data();
    if (!widget)
        return;
    const QPoint origin = ParentOrigin(w);
    const QRect geometry(origin.x() + w.x, ParentHeight(w) - (origin.y() + w.y) - w.cy, w.cx, w.cy);
    // Both tests are needed: the widget may have been moved since this geometry was last applied.
    if (geometry == w.appliedGeometry && widget->geometry() == geometry)
        return;
    // Recorded before the widget changes, so that a SyncGeometryFromWidget called from its resize
    // handling finds nothing new.
    w.appliedGeometry = geometry;
    // Dialogs keep the size their procedure gives them; the user cannot drag it.
    if (widget->isWindow() && widget->property("pmfixed").toBool())
        widget->setFixedSize(geometry.size());
    // Comes after setFixedSize, because Qt holds the new size within the widget's minimum and
    // maximum.
    widget->setGeometry(geometry);
}

// The reverse of ApplyGeometry. appliedGeometry is updated before SizeChanged runs, so a nested
// call from a WM_SIZE handler returns at once.
void SyncGeometryFromWidget(Window& w)
{
    QWidget* widget = w.widget.data();
    if (!widget)
        return;
    const QRect geometry = widget->geometry();
    if (geometry == w.appliedGeometry)
        return;
    w.appliedGeometry = geometry;
    const QPoint origin = ParentOrigin(w);
    const LONG oldCx = w.cx;
    const LONG oldCy = w.cy;
    w.x = geometry.x() - origin.x();
    w.cx = geometry.width();
    w.cy = geometry.height();
    // Needs the new height, so w.cy is set first.
    w.y = ParentHeight(w) - geometry.y() - w.cy - origin.y();
    if (w.cx != oldCx || w.cy != oldCy)
        SizeChanged(w, oldCx, oldCy);
}

void SetWindowRect(Window& w, LONG x, LONG y, LONG cx, LONG cy)
{
    const HWND hwnd = w.handle;
    // Takes over any outside change first, with its own WM_SIZE, so that the old size below is the
    // current one.
    SyncGeometryFromWidget(w);
    Window* current = WindowFromHandle(hwnd);
    if (!current)
        return;
    const LONG oldCx = current->cx;
    const LONG oldCy = current->cy;
    current->x = x;
    current->y = y;
    // Negative sizes become 0.
    current->cx = std::max<LONG>(cx, 0);
    current->cy = std::max<LONG>(cy, 0);
    ApplyGeometry(*current);
    if (current->cx != oldCx || current->cy != oldCy)
        SizeChanged(*current, oldCx, oldCy);
}

BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest)
{
    if (!prclDest)
        return FALSE;
    if (hwnd == HWND_DESKTOP) {
        *prclDest = {0, 0, Screen().width(), Screen().height()};
        return TRUE;
    }
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // The rectangle is in the window's own coordinates, so its origin is 0, 0 and only the size
    // has to be current.
    SyncGeometryFromWidget(*w);
    *prclDest = {0, 0, w->cx, w->cy};
    return TRUE;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp)
{
    if (!pswp)
        return FALSE;
    *pswp = SWP{};
    pswp->hwnd = hwnd;
    if (hwnd == HWND_DESKTOP) {
        pswp->cx = Screen().width();
        pswp->cy = Screen().height();
        return TRUE;
    }
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    SyncGeometryFromWidget(*w);
    pswp->x = w->x;
    pswp->y = w->y;
    pswp->cx = w->cx;
    pswp->cy = w->cy;
    // SWP_HIDE is the only flag reported.
    if (!IsShown(*w))
        pswp->fl |= SWP_HIDE;
    return TRUE;
}

namespace {

// The sibling list runs from top to bottom. The window is taken out before its new place is
// sought: with A, B, C, putting C behind A gives A, C, B. The widget is then restacked to match.
void ChangeZOrder(Window& w, HWND behind)
{
    auto& siblings = SiblingsOf(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w.handle), siblings.end());
    QWidget* widget = w.widget.data();
    if (behind == HWND_BOTTOM) {
        siblings.push_back(w.handle);
        if (widget)
            widget->lower();
        return;
    }
    const auto it = std::find(siblings.begin(), siblings.end(), behind);
    // A window to insert behind that is not among the siblings counts as HWND_TOP.
    if (behind == HWND_TOP || it == siblings.end()) {
        siblings.insert(siblings.begin(), w.handle);
        if (widget)
            widget->raise();
        return;
    }
    siblings.insert(it + 1, w.handle);
    if (widget) {
        if (const Window* above = WindowFromHandle(behind); above && above->widget)
            widget->stackUnder(above->widget);
    }
}

}  // namespace

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // Synced first, so that whichever of position and size was not asked for keeps its current
    // value.
    if (fl & (SWP_MOVE | SWP_SIZE)) {
        SyncGeometryFromWidget(*w);
        w = WindowFromHandle(hwnd);
        if (!w)
            return FALSE;
        SetWindowRect(*w, (fl & SWP_MOVE) ? x : w->x, (fl & SWP_MOVE) ? y : w->y, (fl & SWP_SIZE) ? cx : w->cx,
                      (fl & SWP_SIZE) ? cy : w->cy);
        w = WindowFromHandle(hwnd);
        if (!w)
            return FALSE;
    }
    if (fl & SWP_ZORDER)
        ChangeZOrder(*w, hwndInsertBehind);
    if (fl & SWP_SHOW)
        SetShown(*w, true);
    // Comes after SWP_SHOW, so with both flags the window ends up hidden.
    if (fl & SWP_HIDE)
        SetShown(*w, false);
    if ((fl & SWP_ACTIVATE) && w->widget && w->widget->isWindow()) {
        w->widget->raise();
        w->widget->activateWindow();
    }
    return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fShow)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    SetShown(*w, fShow != FALSE);
    return TRUE;
}
