// Draws the smiling sun of icon resource 1 on a 32-unit square: a yellow disc
// with an orange rim, a plus and an equals sign for eyes, and a red smile
// with a pink end. The shapes follow the resource's pixels, so the theme
// icons and the window icon show the same face.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Side of the square in which all shapes below are given. Svg uses it as its viewBox, written
// there as a literal 32, and Png scales by it, so a change has to be made in both.
constexpr double Units = 32.0;

// Upper left corner and size, in the same units with y growing downwards.
struct Bar {
    double x, y, width, height;
};

constexpr const char* Rim = "#C07000";
constexpr const char* Face = "#FFD24A";
constexpr const char* Eyes = "#1E4FB0";
constexpr const char* Smile = "#C0202A";
constexpr const char* Blush = "#F49A8C";

constexpr double CentreX = 16.0;
constexpr double CentreY = 16.0;
// Radius to the middle of the rim's stroke. Half of RimWidth lies outside it, so the disc reaches
// 14.4 + 0.7 = 15.1 and stays inside the 16 units from centre to edge.
constexpr double FaceRadius = 14.4;
constexpr double RimWidth = 1.4;

// The plus is the left eye, the equals sign the right one.
constexpr Bar EyeBars[] = {
    {8.9, 8.0, 1.2, 7.0},
    {6.0, 10.9, 7.0, 1.2},
    {19.0, 8.9, 7.0, 1.2},
    {19.0, 12.9, 7.0, 1.2},
};

// The smile is the lower part of a circle; angles in degrees, clockwise from
// three o'clock as SVG and QPainter's y-down frame measure them.
constexpr double SmileX = 15.8;
constexpr double SmileY = 16.3;
constexpr double SmileRadius = 8.6;
constexpr double SmileWidth = 2.2;
// The two ends lie equally far from 90, which is straight down, so the smile is level; it spans
// 164 degrees.
constexpr double SmileFrom = 8.0;
constexpr double SmileTo = 172.0;
// Sits beside the smile's right end, which PointX(8) and PointY(8) put at about (24.3, 17.5).
constexpr double BlushX = 25.4;
constexpr double BlushY = 17.6;
constexpr double BlushRadius = 0.9;

constexpr double Pi = 3.14159265358979;

// A point on the smile's circle. As y grows downwards, a positive sine lies below the centre: 90
// degrees gives (15.8, 24.9), the lowest point.
double PointX(double degrees) { return SmileX + SmileRadius * std::cos(degrees * Pi / 180.0); }
double PointY(double degrees) { return SmileY + SmileRadius * std::sin(degrees * Pi / 180.0); }

// Builds the text piece by piece in one buffer, at being the place where the next piece starts.
// snprintf returns the length it wanted, so a longer drawing needs a buffer that still holds all
// of it.
std::string Svg()
{
    char buffer[4096];
    int at = std::snprintf(buffer, sizeof buffer,
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                           "viewBox=\"0 0 32 32\">\n"
                           "  <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\" stroke=\"%s\" stroke-width=\"%g\"/>\n",
                           CentreX, CentreY, FaceRadius, Face, Rim, RimWidth);
    for (const Bar& bar : EyeBars) {
        at += std::snprintf(buffer + at, sizeof buffer - static_cast<size_t>(at),
                            "  <rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"%s\"/>\n", bar.x, bar.y,
                            bar.width, bar.height, Eyes);
    }
    // The arc flags 0 and 1 pick the smaller arc, drawn clockwise through the bottom. A smile of
    // more than 180 degrees would need the first flag set to 1.
    at += std::snprintf(buffer + at, sizeof buffer - static_cast<size_t>(at),
                        "  <path d=\"M %.3f %.3f A %g %g 0 0 1 %.3f %.3f\" fill=\"none\" stroke=\"%s\" "
                        "stroke-width=\"%g\" stroke-linecap=\"round\"/>\n"
                        "  <circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n"
                        "</svg>\n",
                        PointX(SmileFrom), PointY(SmileFrom), SmileRadius, SmileRadius, PointX(SmileTo),
                        PointY(SmileTo), Smile, SmileWidth, BlushX, BlushY, BlushRadius, Blush);
    return std::string(buffer, static_cast<size_t>(at));
}

QImage Png(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; this also leaves the corners around the disc clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is in icon units, pen widths included: at size 256 one unit is 8
    // pixels and the rim 11.2.
    painter.scale(size / Units, size / Units);
    painter.setPen(QPen(QColor(Rim), RimWidth));
    painter.setBrush(QColor(Face));
    painter.drawEllipse(QPointF(CentreX, CentreY), FaceRadius, FaceRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Eyes));
    for (const Bar& bar : EyeBars)
        painter.drawRect(QRectF(bar.x, bar.y, bar.width, bar.height));
    QPainterPath smile;
    // Starts exactly where the arc does; arcTo would otherwise join the two points with a straight
    // line.
    smile.moveTo(PointX(SmileFrom), PointY(SmileFrom));
    // QPainterPath measures angles counter-clockwise in its y-down frame.
    smile.arcTo(QRectF(SmileX - SmileRadius, SmileY - SmileRadius, 2 * SmileRadius, 2 * SmileRadius), -SmileFrom,
                -(SmileTo - SmileFrom));
    // Without this the path would be filled with the eyes' colour, closed along the line between
    // its ends.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(Smile), SmileWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Blush));
    painter.drawEllipse(QPointF(BlushX, BlushY), BlushRadius, BlushRadius);
    return image;
}

// Creates the folder that is to hold the file, with its parents. mkpath also succeeds when the
// folder exists already.
bool MakeFolder(const char* path) { return QDir().mkpath(QFileInfo(QString::fromLocal8Bit(path)).absolutePath()); }

int Fail(const char* what, const char* path)
{
    std::fprintf(stderr, "quizzle-icon: cannot %s %s\n", what, path);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--svg") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        const std::string svg = Svg();
        // The folder has to be there before the file is opened, and a short write counts as a
        // failure.
        if (!MakeFolder(argv[2]) || !file.open(QIODevice::WriteOnly) ||
            file.write(svg.data(), static_cast<qint64>(svg.size())) != static_cast<qint64>(svg.size()))
            return Fail("write", argv[2]);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--png") == 0) {
        // Text that does not start with a number gives 0 and is refused by the range check below.
        const int size = std::atoi(argv[2]);
        if (size < 1 || size > 1024)
            return Fail("draw at the size", argv[2]);
        if (!MakeFolder(argv[3]) || !Png(size).save(QString::fromLocal8Bit(argv[3]), "PNG"))
            return Fail("write", argv[3]);
        return 0;
    }
    std::fprintf(stderr, "usage: quizzle-icon --svg FILE | --png SIZE FILE\n");
    return 2;
}
