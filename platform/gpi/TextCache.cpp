/*
 * Draws large text from images of it rendered earlier. DrawLargeText splits the text's device
 * position into a whole pixel and a quarter-pixel fraction, and looks up an image by font, text,
 * colour, scaling and fraction. On a miss it renders one and hands it to TextImages, which drops
 * the least recently used images once they pass a byte budget. The image is then placed on whole
 * device pixels. A false return means nothing was drawn.
 */
#include "platform/gpi/TextCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <list>
#include <unordered_map>

namespace {

constexpr double CachedFromPixels = 64;
constexpr qsizetype BudgetBytes = 32 * 1024 * 1024;
constexpr int MaxSide = 8192;
// Texts start at a quarter of a device pixel's precision.
constexpr double Steps = 4;

struct TextImage {
    QImage image;
    QPoint offset;  // of the image's top left from the whole device pixel of the origin
};

class TextImages {
public:
    const TextImage* Find(const QString& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return nullptr;
        // Moves the entry to the front, so the back is the least recently used; splice keeps the
        // iterators in index_ valid.
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->second;
    }

    // The key must not be present yet, or its old entry would stay in the list unindexed. The
    // returned pointer holds until a later Add drops the entry.
    const TextImage* Add(const QString& key, TextImage text)
    {
        bytes_ += text.image.sizeInBytes();
        order_.emplace_front(key, std::move(text));
        index_[key] = order_.begin();
        // The newest entry stays even if it alone is over budget, as its pointer is returned: 8192
        // by 8192 pixels at 4 bytes is 256 MB against 32.
        while (bytes_ > BudgetBytes && order_.size() > 1) {
            bytes_ -= order_.back().second.image.sizeInBytes();
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return &order_.front().second;
    }

private:
    using Entry = std::pair<QString, TextImage>;
    std::list<Entry> order_;
    std::unordered_map<QString, std::list<Entry>::iterator> index_;
    qsizetype bytes_ = 0;
};

TextImages& Images()
{
    static TextImages images;
    return images;
}

double Quantized(double v)
{
    // 0.3 becomes 0.25, and 0.9 becomes 1 rather than wrapping to 0, so the text still lands at
    // the next pixel.
    return std::round(v * Steps) / Steps;
}

}  // namespace

bool DrawLargeText(QPainter& painter, const QFont& font, const QString& text, const QColor& color)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const QTransform full = painter.deviceTransform();
    // The mean scale of both axes: a 40 pixel font at scale 2 counts as 80 and passes the limit of
    // 64. A font sized in points has pixelSize -1 and is left to the caller.
    const double scale = std::sqrt(std::fabs(full.determinant()));
    if (font.pixelSize() * scale < CachedFromPixels || !full.isAffine())
        return false;

    const QPointF origin = full.map(QPointF(0, 0));
    const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    const QPointF fraction(Quantized(origin.x() - whole.x()), Quantized(origin.y() - whole.y()));
    const QTransform linear(full.m11(), full.m12(), full.m21(), full.m22(), 0, 0);
    const QString key = QStringLiteral("%1|%2|%3|%4,%5,%6,%7|%8,%9")
                            .arg(font.key(), text, color.name(QColor::HexArgb))
                            .arg(linear.m11(), 0, 'g', 9)
                            .arg(linear.m12(), 0, 'g', 9)
                            .arg(linear.m21(), 0, 'g', 9)
                            .arg(linear.m22(), 0, 'g', 9)
                            .arg(fraction.x())
                            .arg(fraction.y());

    TextImages& images = Images();
    const TextImage* cached = images.Find(key);
    if (!cached) {
        const QFontMetricsF metrics(font);
        const double margin = font.pixelSize() / 4.0;
        const QRectF bounds = QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent())
                                  .adjusted(-margin, -margin, margin, margin);
        const QRectF device = linear.mapRect(bounds).translated(fraction);
        const QPoint topLeft(int(std::floor(device.left())), int(std::floor(device.top())));
        const int width = int(std::ceil(device.right())) - topLeft.x();
        const int height = int(std::ceil(device.bottom())) - topLeft.y();
        if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
            return false;
        TextImage made{QImage(width, height, QImage::Format_ARGB32_Premultiplied), topLeft};
        if (made.image.isNull())
            return false;
        made.image.fill(Qt::transparent);
        {
            QPainter glyphs(&made.image);
            glyphs.setRenderHint(QPainter::Antialiasing);
            glyphs.setRenderHint(QPainter::TextAntialiasing);
            // Qt applies the left factor first, so the shift is in device pixels, after scaling.
            glyphs.setTransform(linear * QTransform::fromTranslate(fraction.x() - topLeft.x(), fraction.y() - topLeft.y()));
            glyphs.setFont(font);
            glyphs.setPen(color);
            glyphs.drawText(QPointF(0, 0), text);
        }
        cached = images.Add(key, std::move(made));
    }
    // A widget's painter draws into the toolkit's buffer of the whole window,
    // shifted to the widget's place; the image goes through that shift only.
    const QTransform below = painter.worldTransform().inverted() * full;
    const QPointF shift(std::round(below.dx()), std::round(below.dy()));
    painter.save();
    // Cancels what the painter adds below its world transform: with shift 100 and ratio 2, device
    // x 300 becomes 100, which comes out as 100 * 2 + 100 = 300.
    painter.setTransform(QTransform::fromTranslate(-shift.x(), -shift.y()) * QTransform::fromScale(1 / dpr, 1 / dpr));
    painter.drawImage(whole + QPointF(cached->offset), cached->image);
    painter.restore();
    return true;
}
