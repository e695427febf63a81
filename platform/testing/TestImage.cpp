#include <QBuffer>
#include <QByteArray>
#include <QPixmap>
#include <QString>

#include "platform/pmtest.h"
#include "platform/win/Painting.h"
#include "platform/win/Window.h"

namespace pmtest {

// Grabs the widget as it would appear on the screen, child windows (the
// teacher window, the buttons) included.
bool SaveWindowImage(HWND hwnd, const char* path, std::string* why)
{
    Window* window = WindowFromHandle(hwnd);
    if (!window || !window->widget || !path || !*path) {
        if (why)
            *why = "no such window";
        return false;
    }
    DeliverPaint(*window);
    QPixmap picture;
    {
        const PictureOfWidgets taking;
        picture = window->widget->grab();
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        if (why)
            *why = "the window has no picture";
        return false;
    }
    return WriteWholeFile(path, png.constData(), static_cast<size_t>(png.size()), why);
}

}  // namespace pmtest
