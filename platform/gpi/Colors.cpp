/*
 * Turns colour indices into colours and names through one fixed table, and into readable
 * substitutes while high contrast is on. Lookups fold the alias indices with NormalColor first, so
 * the table has no rows for them. WindowColorValue picks the plain or the contrasting path anew on
 * each call, so a change of the setting shows at the next query.
 */
#include "platform/gpi/Colors.h"

#include "platform/pmgpi.h"
#include "platform/win/Contrast.h"

namespace {

struct ColorEntry {
    LONG index;
    const char* name;
    QRgb rgb;
};

constexpr ColorEntry Table[] = {
    {CLR_WHITE, "CLR_WHITE", 0xFFFFFF},
    {CLR_BLACK, "CLR_BLACK", 0x000000},
    {CLR_BACKGROUND, "CLR_BACKGROUND", 0xFFFFFF},
    // Blue, red and green stand out from the white background by at least
    // 4.5 : 1, as text a child must read needs; the pure red and green of
    // the index names would not (4 : 1 and 1.4 : 1).
    {CLR_BLUE, "CLR_BLUE", 0x0000FF},
    {CLR_RED, "CLR_RED", 0xE00000},
    {CLR_PINK, "CLR_PINK", 0xFF00FF},
    {CLR_GREEN, "CLR_GREEN", 0x00873C},
    {CLR_CYAN, "CLR_CYAN", 0x00FFFF},
    {CLR_YELLOW, "CLR_YELLOW", 0xFFFF00},
    {CLR_NEUTRAL, "CLR_NEUTRAL", 0x000000},
    {CLR_DARKGRAY, "CLR_DARKGRAY", 0x808080},
    {CLR_DARKBLUE, "CLR_DARKBLUE", 0x000080},
    {CLR_DARKRED, "CLR_DARKRED", 0x800000},
    {CLR_DARKPINK, "CLR_DARKPINK", 0x800080},
    {CLR_DARKGREEN, "CLR_DARKGREEN", 0x008000},
    {CLR_DARKCYAN, "CLR_DARKCYAN", 0x008080},
    {CLR_BROWN, "CLR_BROWN", 0x808000},
    {CLR_PALEGRAY, "CLR_PALEGRAY", 0xCCCCCC},
};

// CLR_TRUE finds the row of CLR_WHITE, and ColorName therefore answers "CLR_WHITE" for it. Null
// means an unknown index, for which each caller has its own fallback.
const ColorEntry* Find(LONG color)
{
    const LONG normal = NormalColor(color);
    for (const ColorEntry& entry : Table)
        if (entry.index == normal)
            return &entry;
    return nullptr;
}

}  // namespace

LONG NormalColor(LONG color)
{
    switch (color) {
    case CLR_DEFAULT:
        return CLR_NEUTRAL;
    case CLR_TRUE:
        return CLR_WHITE;
    case CLR_FALSE:
        return CLR_BLACK;
    default:
        return color;
    }
}

bool IsKnownColor(LONG color) { return Find(color) != nullptr; }

QColor ColorValue(LONG color)
{
    const ColorEntry* entry = Find(color);
    // The table holds no alpha; fromRgb ignores that part and makes the colour opaque.
    return QColor::fromRgb(entry ? entry->rgb : 0x000000);
}

const char* ColorName(LONG color)
{
    const ColorEntry* entry = Find(color);
    return entry ? entry->name : "CLR_?";
}

QColor ContrastingColor(LONG color, const ContrastColours& colours)
{
    switch (NormalColor(color)) {
    case CLR_WHITE:
    case CLR_BACKGROUND:
        return colours.background;
    case CLR_BLACK:
    case CLR_NEUTRAL:
        return colours.ink;
    case CLR_PALEGRAY:
        return MixColours(colours.background, colours.ink, 0.2);
    default:
        break;
    }
    // The ink itself, the last step, reaches the ratio.
    const QColor own = ColorValue(color);
    constexpr int Steps = 20;
    // Tries the colour itself first, then 5% more ink at each step up to 95%, and keeps the first
    // mix that reaches the ratio. A colour that already contrasts enough thus comes back
    // unchanged. Without the cast to double the division would give 0 at every step.
    for (int step = 0; step < Steps; step++) {
        const QColor mixed = MixColours(own, colours.ink, double(step) / Steps);
        if (ContrastRatio(mixed, colours.background) >= HighContrastRatio)
            return mixed;
    }
    return colours.ink;
}

QColor WindowColorValue(LONG color)
{
    const std::optional<ContrastColours> colours = HighContrastColours();
    return colours ? ContrastingColor(color, *colours) : ColorValue(color);
}
