#include <cstdint>
#include <cstring>

#include "engine/engine.h"

// The large question font: its id, face and size in tenths of a point.
static constexpr LONG LargeFontId = 3;
static constexpr char LargeFontFace[] = "Courier Bold";
static constexpr int64_t LargeFontTenthsOfPoint = 360;

static_assert(sizeof(FATTRS) == 56, "the font attribute record is 56 bytes long");

static void TakeFontMetrics(HPS hps)
{
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    CharHeight = metrics.lMaxBaselineExt;
    CharWidth = metrics.lEmInc;
}

// Tenths of a point at a resolution in pixels per metre: 254 / 7,200,000 is
// (1/720 inch) in metres. 64-bit, so that no resolution overflows.
static LONG PixelsForLargeFont(LONG pixelsPerMetre)
{
    return static_cast<LONG>(LargeFontTenthsOfPoint * pixelsPerMetre * 254 / 7200000);
}

void UseLargeFont(HPS hps)
{
    FATTRS attributes = {};
    attributes.usRecordLength = sizeof(FATTRS);
    attributes.fsSelection = 0;
    attributes.lMatch = 0;
    std::strncpy(attributes.szFacename, LargeFontFace, FACESIZE - 1);
    attributes.idRegistry = 0;
    attributes.usCodePage = static_cast<USHORT>(GpiQueryCp(hps));
    attributes.lMaxBaselineExt = 0;
    attributes.lAveCharWidth = 0;
    attributes.fsType = 0;
    attributes.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
    GpiCreateLogFont(hps, nullptr, LargeFontId, &attributes);
    GpiSetCharSet(hps, LargeFontId);

    LONG resolution[2] = {0, 0};
    DevQueryCaps(GpiQueryDevice(hps), CAPS_HORIZONTAL_RESOLUTION, 2, resolution);
    POINTL box = {PixelsForLargeFont(resolution[0]), PixelsForLargeFont(resolution[1])};
    GpiConvert(hps, CVTC_DEVICE, CVTC_PAGE, 1, &box);
    const SIZEF charBox = {MAKEFIXED(box.x, 0), MAKEFIXED(box.y, 0)};
    GpiSetCharBox(hps, &charBox);

    TakeFontMetrics(hps);
}

void UseDefaultFont(HPS hps)
{
    GpiSetCharSet(hps, LCID_DEFAULT);
    TakeFontMetrics(hps);
}
