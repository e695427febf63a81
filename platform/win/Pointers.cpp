#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <optional>

#include "platform/win/Pointers.h"
#include "platform/pmwin.h"
#include "platform/win/Window.h"

namespace {

constexpr HPOINTER PointerBase = 0x3000;

// Our override cursors: at most one stays on Qt's stack.
bool Overriding = false;

// A pointer asked for is shown once the event loop next runs: work that is
// over before then (a paint of a few milliseconds) never loads a cursor
// from disk for a pointer nobody would see.
std::optional<Qt::CursorShape> Pending;
bool ApplyQueued = false;

void ApplyPending()
{
    ApplyQueued = false;
    if (!Pending || !QCoreApplication::instance())
        return;
    const QCursor cursor(*Pending);
    Pending.reset();
    if (Overriding) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        Overriding = true;
    }
}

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
    Pending = shape;
    if (!ApplyQueued) {
        ApplyQueued = true;
        QTimer::singleShot(0, QCoreApplication::instance(), ApplyPending);
    }
    return TRUE;
}

void ResetPointer()
{
    Pending.reset();
    if (Overriding && QCoreApplication::instance())
        QGuiApplication::restoreOverrideCursor();
    Overriding = false;
}
