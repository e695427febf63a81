#include "platform/text/FontScale.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>

namespace {

// Beyond this the largest dialog would no longer fit a common screen.
constexpr double LargestScale = 3;

// Points at the 96 pixels per inch that the toolkit's logical pixels stand for.
constexpr double PointsPerPixel = 72.0 / 96.0;

}  // namespace

double SystemFontScale()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1;
    const QFont font = QGuiApplication::font();
    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * PointsPerPixel;
    return std::clamp(points / LayoutFontPoints, 1.0, LargestScale);
}
