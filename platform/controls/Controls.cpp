/*
 * Derives a control's focus policy from its style and parent, and reads its foreground colour.
 */
#include "platform/controls/Controls.h"

#include "platform/gpi/Colors.h"
#include "platform/pmgpi.h"
#include "platform/win/Frame.h"

Qt::FocusPolicy ControlFocusPolicy(const Window& control, bool pointerFocus)
{
    const Window* parent = WindowFromHandle(control.parent);
    // A control without a parent counts as outside a dialog, so Tab reaches it even without
    // WS_TABSTOP.
    const bool tab = (control.style & WS_TABSTOP) || !parent || !IsDialog(*parent);
    if (tab && pointerFocus)
        return Qt::StrongFocus;
    if (tab)
        return Qt::TabFocus;
    return pointerFocus ? Qt::ClickFocus : Qt::NoFocus;
}

std::optional<QColor> PresForeground(const Window& control)
{
    const LONG color = control.pres.lForegroundColor;
    // Zero counts as no colour given, like CLR_DEFAULT.
    if (color == 0 || color == CLR_DEFAULT || !IsKnownColor(color))
        return std::nullopt;
    return WindowColorValue(color);
}
