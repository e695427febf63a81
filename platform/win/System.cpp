/*
 * Answers screen and button sizes, holds the way to the high-contrast switch, and sounds alarms
 * and beeps. WinAlarm and DosBeep add their entry to pmtest::Events() before sounding, so the
 * record does not depend on whether a sound can be made.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <unistd.h>

#include "platform/pmdos.h"
#include "platform/pmtest.h"
#include "platform/pmwin.h"
#include "platform/text/FontScale.h"
#include "platform/win/HighContrast.h"
#include "platform/win/Window.h"

namespace {

void Beep()
{
    // The cast gives null without an application object and also with one that has no widgets.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::beep();
    } else if (isatty(STDERR_FILENO)) {
        // Without the window system the terminal's bell is the only sound left.
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
}

QRect ScreenGeometry()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    // Without a GUI application or a screen, callers still get a usable size.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

LONG WinQuerySysValue(HWND, LONG iSysValue)
{
    switch (iSysValue) {
    case SV_CXSCREEN:
        return ScreenGeometry().width();
    case SV_CYSCREEN:
        return ScreenGeometry().height();
    // Buttons beside text grow with the desktop's text size.
    case SV_CXMINMAXBUTTON:
        // At a font scale of 1.5 the button is 66 by 33 pixels; the cast drops any fraction.
        return static_cast<LONG>(44 * SystemFontScale());
    case SV_CYMINMAXBUTTON:
        return static_cast<LONG>(22 * SystemFontScale());
    case SV_HIGHCONTRAST:
        return HighContrastColours() ? TRUE : FALSE;
    // 0 also means that high contrast is off, so the return value alone does not mark an error.
    default:
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
}

BOOL WinSetSysValue(HWND, LONG iSysValue, LONG lValue)
{
    if (iSysValue != SV_HIGHCONTRAST) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    SetHighContrast(lValue != 0);
    return TRUE;
}

BOOL WinAlarm(HWND, ULONG rgfType)
{
    // The name doubles as the check: any other type leaves it null, and nothing is recorded or
    // sounded.
    const char* name = rgfType == WA_ERROR ? "WA_ERROR" : rgfType == WA_WARNING ? "WA_WARNING" : rgfType == WA_NOTE ? "WA_NOTE" : nullptr;
    if (!name) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    pmtest::Events().push_back(std::string("alarm ") + name);
    Beep();
    return TRUE;
}

APIRET DosBeep(ULONG freq, ULONG dur)
{
    // Frequency and duration reach only the record; the sound is the same for all values.
    pmtest::Events().push_back("beep " + std::to_string(freq) + " " + std::to_string(dur));
    Beep();
    return NO_ERROR;
}
