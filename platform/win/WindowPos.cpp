#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "platform/pmshl.h"
#include "platform/pmwin.h"
#include "platform/win/Window.h"

namespace {

// The kept text: left, top, width and height in screen pixels (origin top
// left, as the desktop counts them), then 1 when maximised.
constexpr char PositionFormat[] = "%d %d %d %d %d";

// Small enough for any screen, large enough to show the two buttons.
constexpr int SmallestSide = 200;

QWidget* TopLevelWidget(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w || !w->widget || !w->widget->isWindow())
        return nullptr;
    return w->widget.data();
}

// The screen that shows the top edge of the rectangle, where the title bar
// is grabbed, with room to grab it; null when there is none.
const QScreen* ScreenShowingTopOf(const QRect& rect)
{
    const QRect topEdge(rect.left(), rect.top(), rect.width(), SmallestSide / 4);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(topEdge);
        if (shown.width() >= SmallestSide / 4 && shown.height() >= SmallestSide / 8)
            return screen;
    }
    return nullptr;
}

}  // namespace

BOOL WinStoreWindowPos(PCSZ pszAppName, PCSZ pszKeyName, HWND hwnd)
{
    QWidget* widget = TopLevelWidget(hwnd);
    if (!widget) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    const bool maximised = widget->isMaximized();
    const QRect rect = maximised ? widget->normalGeometry() : widget->geometry();
    CHAR text[80];
    snprintf(text, sizeof(text), PositionFormat, rect.left(), rect.top(), rect.width(), rect.height(),
             maximised ? 1 : 0);
    return PrfWriteProfileString(HINI_USERPROFILE, pszAppName, pszKeyName, text);
}

BOOL WinRestoreWindowPos(PCSZ pszAppName, PCSZ pszKeyName, HWND hwnd)
{
    QWidget* widget = TopLevelWidget(hwnd);
    if (!widget) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    CHAR text[80];
    if (PrfQueryProfileString(HINI_USERPROFILE, pszAppName, pszKeyName, nullptr, text, sizeof(text)) == 0)
        return FALSE;
    int left = 0, top = 0, width = 0, height = 0, maximised = 0;
    if (sscanf(text, PositionFormat, &left, &top, &width, &height, &maximised) != 5 || width < 1 || height < 1)
        return FALSE;
    const QScreen* screen = ScreenShowingTopOf(QRect(left, top, width, height));
    if (!screen)
        return FALSE;
    // A screen that shrank since keeps the whole window on it.
    const QRect available = screen->availableGeometry();
    width = std::clamp(width, std::min(SmallestSide, available.width()), available.width());
    height = std::clamp(height, std::min(SmallestSide, available.height()), available.height());
    const QScreen* primary = QGuiApplication::primaryScreen();
    const int desktopHeight = primary ? primary->geometry().height() : available.height();
    WinSetWindowPos(hwnd, NULLHANDLE, left, desktopHeight - top - height, width, height, SWP_MOVE | SWP_SIZE);
    if (maximised == 1)
        widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
    return TRUE;
}
