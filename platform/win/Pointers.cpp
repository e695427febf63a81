#include <QApplication>
#include <QCursor>

#include "platform/win/Pointers.h"
#include "platform/pmwin.h"
#include "platform/win/Window.h"

namespace {

constexpr HPOINTER PointerBase = 0x3000;

// Our override cursors: at most one stays on Qt's stack.
bool Overriding = false;

}  // namespace

HPOINTER WinQuerySysPointer(HWND, LONG iptr, BOOL)
{
    switch (iptr) {
    case SPTR_ARROW:
    case SPTR_TEXT:
    case SPTR_WAIT:
        return PointerBase + static_cast<HPOINTER>(iptr);
    default:
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
}

BOOL WinSetPointer(HWND, HPOINTER hptrNew)
{
    Qt::CursorShape shape;
    switch (hptrNew) {
    case PointerBase + SPTR_ARROW:
        ResetPointer();
        return TRUE;
    case PointerBase + SPTR_TEXT:
        shape = Qt::IBeamCursor;
        break;
    case PointerBase + SPTR_WAIT:
        shape = Qt::WaitCursor;
        break;
    default:
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return FALSE;
    if (Overriding) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        Overriding = true;
    }
    return TRUE;
}

void ResetPointer()
{
    if (Overriding && QCoreApplication::instance())
        QGuiApplication::restoreOverrideCursor();
    Overriding = false;
}
