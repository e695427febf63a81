/*
 * Creates and destroys presentation spaces on device contexts, reports device sizes and converts
 * points between coordinate spaces. A space is registered under a handle, and the other calls look
 * it up again by that handle.
 */
#include <memory>

#include "platform/gpi/Gpi.h"
#include "platform/gpi/GpiOutput.h"
#include "platform/gpi/Surface.h"
#include "platform/pmgpi.h"
#include "platform/pmtest.h"
#include "platform/win/Window.h"

namespace {

// 96 pixels per inch: a 36-point character box is 48 pixels.
constexpr LONG PixelsPerMetre = 3780;

// The page units sit in the low byte of the options; GPIA_ASSOC is tested apart from them.
constexpr ULONG UnitsMask = 0x00FFUL;

LONG Capability(const Surface& surface, LONG index)
{
    switch (index) {
    case CAPS_WIDTH:
        return surface.width;
    case CAPS_HEIGHT:
        return surface.height;
    case CAPS_HORIZONTAL_RESOLUTION:
    case CAPS_VERTICAL_RESOLUTION:
        return PixelsPerMetre;
    default:
        return 0;
    }
}

}  // namespace

HPS GpiCreatePS(HAB, HDC hdc, SIZEL*, ULONG flOptions)
{
    // One unit is one pixel; the page is the device's size whatever is asked.
    if (pmtest::ShouldFail("GpiCreatePS")) {
        SetLastError(PMERR_CALL_FAILED);
        return 0;
    }
    const ULONG units = flOptions & UnitsMask;
    if (units != PU_PELS && units != PU_ARBITRARY) {
        SetLastError(PMERR_INVALID_FLAG);
        return 0;
    }
    if (!(flOptions & GPIA_ASSOC) || !SurfaceFromDC(hdc)) {
        SetLastError(PMERR_INV_HDC);
        return 0;
    }
    auto ps = std::make_unique<PresentationSpace>();
    ps->hdc = hdc;
    return RegisterSpace(std::move(ps));
}

BOOL GpiDestroyPS(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps)
        return FALSE;
    // The context is read first, since ps must not be used once its handle is unregistered.
    const HDC owned = ps->ownsDC ? ps->hdc : 0;
    UnregisterSpace(hps);
    if (owned)
        DestroySurfaceDC(owned);
    return TRUE;
}

HDC GpiQueryDevice(HPS hps)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    return ps ? ps->hdc : 0;
}

LONG DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray)
{
    Surface* surface = SurfaceFromDC(hdc);
    if (!surface || lStart < 0 || lCount < 0 || (lCount > 0 && !alArray))
        return FALSE;
    // The sum is unsigned because lStart + i could overflow a signed LONG. An index that
    // Capability does not know gives 0.
    for (LONG i = 0; i < lCount; ++i)
        alArray[i] = Capability(*surface, LONG(ULONG(lStart) + ULONG(i)));
    return TRUE;
}

BOOL GpiConvert(HPS hps, LONG lSrc, LONG lTarg, LONG lCount, POINTL* aptlPoints)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    if (!ps || lSrc < CVTC_WORLD || lSrc > CVTC_DEVICE || lTarg < CVTC_WORLD || lTarg > CVTC_DEVICE || lCount < 0
        || (lCount > 0 && !aptlPoints))
        return FALSE;
    // Only the model transform lies between the spaces: pages are device pixels.
    const bool fromWorld = lSrc == CVTC_WORLD;
    const bool toWorld = lTarg == CVTC_WORLD;
    // Page and device coordinates are the same here, so such points stay untouched.
    if (fromWorld == toWorld)
        return TRUE;
    bool invertible = true;
    const QTransform transform = fromWorld ? ps->model : ps->model.inverted(&invertible);
    // A model that flattens the plane has no inverse; the points are then left as they were.
    if (!invertible)
        return FALSE;
    for (LONG i = 0; i < lCount; ++i) {
        // Results are rounded to whole units, so converting there and back may not give the first
        // point again.
        aptlPoints[i] = RoundPoint(transform.map(QPointF(aptlPoints[i].x, aptlPoints[i].y)));
    }
    return TRUE;
}

ULONG GpiQueryCp(HPS hps)
{
    return SpaceFromHandle(hps) ? 1208 : 0;
}
