#include <QPixmap>
#include <QString>

#include "platform/pmtest.h"
#include "platform/win/Window.h"

namespace pmtest {

// Grabs the widget as it would appear on the screen, child windows (the
// teacher window, the buttons) included.
bool SaveWindowImage(HWND hwnd, const char* path)
{
    Window* window = WindowFromHandle(hwnd);
    if (!window || !window->widget || !path || !*path)
        return false;
    DeliverPaint(*window);
    const QPixmap picture = window->widget->grab();
    if (picture.isNull())
        return false;
    return picture.save(QString::fromLocal8Bit(path), "PNG");
}

}  // namespace pmtest
