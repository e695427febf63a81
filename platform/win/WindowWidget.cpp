#include "platform/win/WindowWidget.h"

#include <QKeyEvent>

#include "platform/pmwin.h"
#include "platform/win/HelpHook.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"

namespace {

class WidgetWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(object);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (Window* w = WindowFromWidget(widget); w && w->widget == widget)
                SyncGeometryFromWidget(*w);
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                const Window* w = WindowFromWidget(widget);
                const HWND focus = WinQueryFocus(HWND_DESKTOP);
                if (w && HelpForWindow(focus ? focus : w->handle))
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
    static auto* watch = new WidgetWatch;
    widget->installEventFilter(watch);
}

WindowWidget::WindowWidget()
{
    setFocusPolicy(Qt::ClickFocus);
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    if (Window* w = WindowFromWidget(this); w && w->widget == this) {
        DeliverPaint(*w);
        if (Window* again = WindowFromWidget(this))
            BlitSurface(*again, *this);
    }
}
