/*
 * Gives the GPI tests a surface they can draw on and read back. MakeSurface ties a surface, a
 * device context and a presentation space together and attaches a journal, so a drawing call
 * leaves both pixels and an entry. The pixel helpers turn PM coordinates into image positions,
 * whatever the density. The free functions compare points with readable failures and build common
 * arguments.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gpi/Colors.h"
#include "platform/gpi/Surface.h"
#include "platform/pmtest.h"

// A bare surface with a presentation space on it and a journal attached.
class GpiSurfaceTest : public ::testing::Test {
protected:
    // Runs once for each suite, but Qt allows one application object per process, hence the check.
    // argc and argv are static because QApplication keeps referring to them after the constructor
    // returns.
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_platform";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }

    void SetUp() override { MakeSurface(200, 120, 1.0); }

    void TearDown() override { Release(); }

    // May be called again within a test: the old space goes first, and the new one starts without
    // the earlier colour, font or transform. A failed assertion here leaves this method; it stops
    // the test body only when raised during SetUp.
    void MakeSurface(LONG cx, LONG cy, qreal dpr)
    {
        Release();
        surface.Resize(cx, cy, dpr);
        hdc = CreateSurfaceDC(&surface);
        SIZEL size{0, 0};
        hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
        ASSERT_NE(hps, 0u);
        pmtest::AttachJournal(hps, "main", &journal);
        journal.Clear();
    }

    // The space goes before the device context it is associated with. Zeroed handles make a second
    // call harmless, as when TearDown follows MakeSurface.
    void Release()
    {
        if (hps)
            GpiDestroyPS(hps);
        if (hdc)
            DestroySurfaceDC(hdc);
        hps = 0;
        hdc = 0;
    }

    // The colour at the middle of the PM pixel (x, y): origin bottom left, y up.
    QColor Pixel(LONG x, LONG y) const
    {
        // The half aims at the pixel's middle. At height 120 and density 2, y = 0 reads image row
        // 119.5 * 2 = 239, the last of 240.
        const qreal dpr = surface.image.devicePixelRatio();
        return surface.image.pixelColor(int((x + 0.5) * dpr), int((surface.height - 0.5 - y) * dpr));
    }

    // Mostly red: the smoothed edge of a red shape.
    bool Reddish(LONG x, LONG y) const
    {
        const QColor c = Pixel(x, y);
        // Red over white keeps red at 255 while green and blue fall with coverage, so a pixel
        // passes from about 61 percent covered.
        return c.red() > 200 && c.green() < 100 && c.blue() < 100;
    }

    bool White(LONG x, LONG y) const { return Pixel(x, y) == QColor(Qt::white); }

    // Every pixel that is not white, in PM coordinates.
    std::vector<POINTL> Inked() const
    {
        std::vector<POINTL> points;
        // Takes one sample per PM pixel, row by row from the bottom, also where a pixel is several
        // image pixels.
        for (LONG y = 0; y < surface.height; ++y)
            for (LONG x = 0; x < surface.width; ++x)
                if (!White(x, y))
                    points.push_back(POINTL{x, y});
        return points;
    }

    // Needs a journal that is not empty.
    const pmtest::JournalEntry& Last() const { return journal.entries.back(); }

    Surface surface;
    HDC hdc = 0;
    HPS hps = 0;
    pmtest::Journal journal;
};

namespace {

inline ::testing::AssertionResult SamePoint(POINTL actual, POINTL expected)
{
    if (actual.x == expected.x && actual.y == expected.y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

inline ::testing::AssertionResult SamePoints(const std::vector<POINTL>& actual, const std::vector<POINTL>& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, not " << expected.size();
    // The sizes are equal by now, so one index serves both lists.
    for (size_t i = 0; i < actual.size(); ++i)
        if (auto same = SamePoint(actual[i], expected[i]); !same)
            return same << " at point " << i;
    return ::testing::AssertionSuccess();
}

inline FIXED Fixed(LONG whole) { return MAKEFIXED(whole, 0); }

// Logical font 3 as the program defines it: bold monospace, outline, transformable.
inline FATTRS CourierBold()
{
    FATTRS fat{};
    fat.usRecordLength = sizeof(FATTRS);
    std::strcpy(fat.szFacename, "Courier Bold");
    fat.usCodePage = 437;
    fat.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
    return fat;
}

}  // namespace
