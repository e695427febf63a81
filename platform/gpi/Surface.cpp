/*
 * Sizes and blanks the surfaces that drawing lands on, and ties them to device context handles.
 * Resize is where the image is made or dropped; MakeImage runs it again once a surface is to keep
 * an image, while DrawOnto sends drawing to a borrowed painter instead. One registry, shared by
 * the whole process, maps handles to surfaces it doesn't own, so a surface must outlive its
 * handle's entry. CreateCachedPS builds a presentation space on such a handle.
 */
#include "platform/gpi/Surface.h"

#include <cmath>
#include <unordered_map>

#include "platform/gpi/Colors.h"
#include "platform/gpi/Gpi.h"
#include "platform/pmgpi.h"

namespace {

// Device context handles come from their own range, apart from other handles.
constexpr HDC FirstDC = 0x40000000;

// Qt's painter works on images up to this many pixels a side.
constexpr double MaxImageSide = 32767;

struct DCRegistry {
    std::unordered_map<HDC, Surface*> contexts;
    HDC next = FirstDC;
};

DCRegistry& Registry()
{
    static DCRegistry registry;
    return registry;
}

}  // namespace

void Surface::Resize(LONG cx, LONG cy, qreal dpr)
{
    width = cx > 0 ? cx : 0;
    height = cy > 0 ? cy : 0;
    // Written as a negation so that a NaN ratio also falls back to 1.
    if (!(dpr > 0) || dpr > 16)
        dpr = 1;
    pixelRatio = dpr;
    if (width == 0 || height == 0 || !keepsImage) {
        image = QImage();
        return;
    }
    // A surface too large to paint on stays null: drawing then reaches only
    // the journal.
    const double pixelsX = std::ceil(width * dpr), pixelsY = std::ceil(height * dpr);
    if (pixelsX > MaxImageSide || pixelsY > MaxImageSide) {
        image = QImage();
        return;
    }
    // Rounded up so that a partial last pixel is kept: 101 wide at ratio 1.25 is 126.25, so 127
    // pixels.
    image = QImage(int(pixelsX), int(pixelsY), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.setDevicePixelRatio(dpr);
    image.fill(window ? WindowColorValue(CLR_WHITE) : QColor(Qt::white));
}

bool Surface::MakeImage()
{
    if (keepsImage)
        return !image.isNull();
    // Must be set before Resize, which otherwise leaves the image null.
    keepsImage = true;
    Resize(width, height, pixelRatio);
    if (imageMade)
        imageMade();
    return !image.isNull();
}

void Surface::DrawOnto(QPainter& target)
{
    painter = &target;
    target.fillRect(QRectF(0, 0, width, height), window ? WindowColorValue(CLR_WHITE) : QColor(Qt::white));
}

HDC CreateSurfaceDC(Surface* surface)
{
    if (!surface)
        return 0;
    DCRegistry& registry = Registry();
    // Handles count upward and aren't taken back after a destroy, so a stale one finds no surface.
    const HDC hdc = registry.next++;
    registry.contexts.emplace(hdc, surface);
    return hdc;
}

Surface* SurfaceFromDC(HDC hdc)
{
    const auto& contexts = Registry().contexts;
    const auto found = contexts.find(hdc);
    return found == contexts.end() ? nullptr : found->second;
}

void DestroySurfaceDC(HDC hdc)
{
    Registry().contexts.erase(hdc);
}

HPS CreateCachedPS(Surface* surface)
{
    const HDC hdc = CreateSurfaceDC(surface);
    if (!hdc)
        return 0;
    SIZEL size{0, 0};
    const HPS hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps) {
        DestroySurfaceDC(hdc);
        return 0;
    }
    ps->ownsDC = true;
    return hps;
}

void ReleaseCachedPS(HPS hps)
{
    GpiDestroyPS(hps);
}
