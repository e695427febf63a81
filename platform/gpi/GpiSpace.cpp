#include "platform/gpi/Gpi.h"

#include <QFontInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/gpi/Surface.h"
#include "platform/text/FontMatch.h"
#include "platform/text/FontScale.h"
#include "platform/win/Window.h"

namespace {

// Presentation space handles come from their own range, apart from other handles.
constexpr HPS FirstPS = 0x50000000;

struct SpaceRegistry {
    std::unordered_map<HPS, std::unique_ptr<PresentationSpace>> spaces;
    HPS next = FirstPS;
};

SpaceRegistry& Registry()
{
    static SpaceRegistry registry;
    return registry;
}

void CopyName(CHAR (&target)[FACESIZE], const std::string& name)
{
    std::memset(target, 0, FACESIZE);
    std::memcpy(target, name.data(), std::min<size_t>(name.size(), FACESIZE - 1));
}

double BoxPixels(FIXED box)
{
    return std::fabs(double(box) / 65536.0);
}

// Character boxes out of this range draw nothing sensible and would make
// the font engine allocate huge glyphs.
constexpr double MinPixels = 1;
constexpr double MaxPixels = 2000;

TextFont MakeTextFont(QFont font, double pixelSize, double widthPixels)
{
    pixelSize = std::clamp(std::round(pixelSize), MinPixels, MaxPixels);
    widthPixels = std::clamp(std::round(widthPixels), MinPixels, MaxPixels);
    font.setPixelSize(int(pixelSize));
    if (widthPixels != pixelSize)
        font.setStretch(std::clamp(int(std::lround(widthPixels * 100 / pixelSize)), 1, 4000));
    TextFont text;
    text.font = font;
    text.metrics = QFontMetricsF(font);
    text.face = FaceName(font).toStdString();
    text.pixelSize = pixelSize;
    text.ascender = LONG(std::lround(text.metrics.ascent()));
    text.descender = LONG(std::lround(text.metrics.descent()));

    FONTMETRICS& fm = text.fm;
    CopyName(fm.szFamilyname, QFontInfo(font).family().toStdString());
    CopyName(fm.szFacename, text.face);
    fm.lEmHeight = LONG(pixelSize);
    fm.lEmInc = LONG(widthPixels);
    fm.lMaxAscender = text.ascender;
    fm.lMaxDescender = text.descender;
    fm.lMaxBaselineExt = text.ascender + text.descender;
    fm.lInternalLeading = std::max<LONG>(0, fm.lMaxBaselineExt - fm.lEmHeight);
    fm.lExternalLeading = std::max<LONG>(0, LONG(std::lround(text.metrics.leading())));
    fm.lXHeight = LONG(std::lround(text.metrics.xHeight()));
    fm.lAveCharWidth = LONG(std::lround(text.metrics.averageCharWidth()));
    fm.lMaxCharInc = LONG(std::lround(text.metrics.maxWidth()));
    return text;
}

// An image font asked for by its baseline extent: the em that gives it.
double PixelsForBaselineExtent(const QFont& font, LONG extent)
{
    QFont probe = font;
    probe.setPixelSize(100);
    const QFontMetricsF metrics(probe);
    const double probeExtent = metrics.ascent() + metrics.descent();
    return probeExtent > 0 ? extent * 100 / probeExtent : DefaultFontPixelSize;
}

// The question area's drawings are laid out in pixels for the default font
// as it is, and grow with Large Questions; the text of every other window
// (the teacher window, a dialog's drawn controls) grows with the desktop's.
// Spaces on no window (pages, images) keep the size they are laid out for.
double DefaultFontScale(const PresentationSpace& ps)
{
    const Surface* surface = ps.surface();
    const Window* w = surface ? WindowFromHandle(surface->window) : nullptr;
    if (!w)
        return 1;
    const Window* frame = WindowFromHandle(w->parent);
    if (w->id == FID_CLIENT && frame && frame->parent == HWND_DESKTOP)
        return 1;
    return SystemFontScale();
}

}  // namespace

Surface* PresentationSpace::surface() const
{
    return SurfaceFromDC(hdc);
}

double TextFont::Advance(const QString& text) const
{
    const auto found = advances.find(text);
    if (found != advances.end())
        return found->second;
    // A program that keeps drawing new texts must not make the cache grow
    // without end; a paint draws a few dozen.
    constexpr size_t AdvancesKept = 1024;
    if (advances.size() >= AdvancesKept)
        advances.clear();
    const double advance = metrics.horizontalAdvance(text);
    advances.emplace(text, advance);
    return advance;
}

const TextFont& PresentationSpace::CurrentFont()
{
    const auto found = fonts.find(charSet);
    const bool logical = found != fonts.end();
    using Key = std::tuple<LONG, FIXED, FIXED>;
    const double defaultScale = logical ? 1 : DefaultFontScale(*this);
    const Key key = logical ? Key(charSet, charBox.cx, charBox.cy)
                            : Key(LCID_DEFAULT, 0, FIXED(std::lround(defaultScale * 65536)));
    const auto cached = fontCache.find(key);
    if (cached != fontCache.end())
        return cached->second;

    TextFont text;
    if (!logical) {
        const double pixels = DefaultFontPixelSize * defaultScale;
        text = MakeTextFont(DefaultFont(defaultScale), pixels, pixels);
    } else {
        const LogicalFont& lf = found->second;
        const bool outline = (lf.attrs.fsFontUse & FATTR_FONTUSE_OUTLINE) != 0;
        if (!outline && lf.attrs.lMaxBaselineExt > 0) {
            const double pixels = PixelsForBaselineExtent(lf.font, lf.attrs.lMaxBaselineExt);
            text = MakeTextFont(lf.font, pixels, pixels);
        } else {
            // Until a character box is set the box is the default font's em.
            const double height = charBox.cy ? BoxPixels(charBox.cy) : DefaultFontPixelSize;
            const double width = charBox.cx ? BoxPixels(charBox.cx) : height;
            text = MakeTextFont(lf.font, height, width);
        }
    }
    // Every character box asked for stays cached; a program that keeps
    // changing it must not make the cache grow without end.
    constexpr size_t FontsKept = 32;
    if (fontCache.size() >= FontsKept)
        fontCache.clear();
    return fontCache.emplace(key, std::move(text)).first->second;
}

void PresentationSpace::DropFonts(LONG lcid)
{
    for (auto it = fontCache.begin(); it != fontCache.end();) {
        if (std::get<0>(it->first) == lcid)
            it = fontCache.erase(it);
        else
            ++it;
    }
}

PresentationSpace* SpaceFromHandle(HPS hps)
{
    auto& spaces = Registry().spaces;
    const auto found = spaces.find(hps);
    return found == spaces.end() ? nullptr : found->second.get();
}

PresentationSpace* SpaceForCall(HPS hps, const char* call)
{
    if (pmtest::ShouldFail(call)) {
        SetLastError(PMERR_CALL_FAILED);
        return nullptr;
    }
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps)
        SetLastError(PMERR_INV_HPS);
    return ps;
}

HPS RegisterSpace(std::unique_ptr<PresentationSpace> ps)
{
    SpaceRegistry& registry = Registry();
    const HPS hps = registry.next++;
    ps->handle = hps;
    registry.spaces.emplace(hps, std::move(ps));
    return hps;
}

void UnregisterSpace(HPS hps)
{
    Registry().spaces.erase(hps);
}
