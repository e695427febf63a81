#include "platform/win/Contrast.h"

#include <cmath>

namespace {

double Channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MixColours(const QColor& from, const QColor& to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

QColor LegibleBackground(const QColor& background, const QColor& text, double ratio)
{
    // Away from the text: darker under light text, lighter under dark text.
    // A few steps usually do; black or white, whichever is farther from the
    // text, is at least 4.58:1 from any colour.
    const bool darken = ContrastRatio(text, Qt::black) > ContrastRatio(text, Qt::white);
    QColor shade = background;
    for (int step = 0; step < 10 && ContrastRatio(shade, text) < ratio; step++)
        shade = darken ? shade.darker(115) : shade.lighter(115);
    if (ContrastRatio(shade, text) < ratio)
        shade = darken ? QColor(Qt::black) : QColor(Qt::white);
    return shade;
}
