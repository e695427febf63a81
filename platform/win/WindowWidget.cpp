/*
 * Ties Qt's events to the window records. One shared filter reads the geometry back after moves
 * and resizes and turns F1 into a help request, while WindowWidget hands painting to PaintWindow
 * and lets Enter press a button. The window is looked up anew for each event, so a widget without
 * one gets Qt's usual treatment.
 */
#include "platform/win/WindowWidget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>

#include "platform/pmwin.h"
#include "platform/win/Frame.h"
#include "platform/win/HelpHook.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"

namespace {

// F1 asks the dialog that holds the focus for help, as its Help button does,
// so that a dialog that answers help requests itself gives its own panel;
// the others pass the request on to the help manager's context help.
bool AskDialogForHelp(HWND from)
{
    for (const Window* w = WindowFromHandle(from); w; w = WindowFromHandle(w->parent)) {
        if (IsDialog(*w)) {
            const Window* focus = WindowFromHandle(from);
            const USHORT id = focus ? static_cast<USHORT>(focus->id) : 0;
            // The dialog gets the id of the window the search began at, so it can choose help for
            // that control.
            WinSendMsg(w->handle, WM_HELP, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
            return true;
        }
    }
    return false;
}

class WidgetWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(object);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // An inner widget also leads to its window; the comparison keeps its moves from
            // overwriting the window's rectangle.
            if (Window* w = WindowFromWidget(widget); w && w->widget == widget)
                SyncGeometryFromWidget(*w);
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                const Window* w = WindowFromWidget(widget);
                const HWND focus = WinQueryFocus(HWND_DESKTOP);
                // The dialog is asked first. The key is swallowed only when one of the two takes
                // it; otherwise it travels on to the widget.
                if (w && (AskDialogForHelp(focus ? focus : w->handle) || HelpForWindow(focus ? focus : w->handle)))
                    return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void WatchWidget(QWidget* widget)
{
    // Made at the first call and never deleted, so it outlives the widgets it watches.
    static auto* watch = new WidgetWatch;
    widget->installEventFilter(watch);
}

WindowWidget::WindowWidget()
{
    setFocusPolicy(Qt::ClickFocus);
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    if (Window* w = WindowFromWidget(this); w && w->widget == this)
        PaintWindow(*w, *this, event->region());
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    Window* w = WindowFromWidget(this);
    // Enter with Alt or Ctrl, or with a disabled button, is passed on to Qt.
    if (enter && w && w->widget == this && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        if (QPushButton* button = ButtonForEnter(*w); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
