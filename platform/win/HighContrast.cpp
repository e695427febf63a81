/*
 * Works out from the desktop's theme name whether high contrast is wanted, and holds its colours
 * while it is on. Both public functions go through State, which reads the theme at its first call
 * and keeps it, so a theme changed later is not noticed. SetHighContrast replaces only the
 * colours.
 */
#include "platform/win/HighContrast.h"

#include <QDir>
#include <QSettings>
#include <QWidget>

#include "platform/win/Painting.h"
#include "platform/win/Registry.h"

namespace {

// The environment variable wins, then the GTK 4 settings, then those of GTK 3; empty when none
// names a theme.
QString DesktopThemeName()
{
    const QString named = qEnvironmentVariable("GTK_THEME");
    if (!named.isEmpty())
        return named;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QLatin1String("/.config");
    for (const char* version : {"gtk-4.0", "gtk-3.0"}) {
        const QSettings settings(config + QLatin1Char('/') + QLatin1String(version) + QLatin1String("/settings.ini"),
                                 QSettings::IniFormat);
        const QString theme = settings.value(QStringLiteral("Settings/gtk-theme-name")).toString();
        if (!theme.isEmpty())
            return theme;
    }
    return QString();
}

// The desktop's theme name is read once: drawing asks for the colours at
// every call.
struct ContrastState {
    bool known = false;
    QString theme;
    std::optional<ContrastColours> colours;  // while on
};

// "HighContrastInverse" contains both words and so gives white on black, as does a theme with
// neither, which SetHighContrast can pass.
ContrastColours ColoursFor(const QString& theme)
{
    const bool blackOnWhite = theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive) &&
                              !theme.contains(QLatin1String("Inverse"), Qt::CaseInsensitive);
    if (blackOnWhite)
        return ContrastColours{Qt::white, Qt::black};
    return ContrastColours{Qt::black, Qt::white};
}

bool AsksForHighContrast(const QString& theme)
{
    return theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

ContrastState& State()
{
    static ContrastState state;
    // A separate flag, since an empty theme name is a valid result and would otherwise have the
    // settings read at every call.
    if (!state.known) {
        state.known = true;
        state.theme = DesktopThemeName();
        if (AsksForHighContrast(state.theme))
            state.colours = ColoursFor(state.theme);
    }
    return state;
}

}  // namespace

std::optional<ContrastColours> HighContrastColours()
{
    return State().colours;
}

void SetHighContrast(bool on)
{
    ContrastState& state = State();
    state.colours = on ? std::optional<ContrastColours>(ColoursFor(state.theme)) : std::nullopt;
    for (HWND hwnd : AllWindows()) {
        if (Window* w = WindowFromHandle(hwnd)) {
            InvalidateWindow(*w, false);
            if (w->widget)
                w->widget->update();
        }
    }
}
