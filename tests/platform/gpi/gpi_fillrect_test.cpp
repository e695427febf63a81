/*
 * Checks WinFillRect by its journal entry and by the pixels it leaves. The rectangle is half open,
 * takes device positions whatever the model transform says, and has to cover the same PM pixels at
 * single and double density. Plain fixture tests add that white wipes earlier ink and that bad
 * arguments leave the surface blank.
 */
#include "gpi_fixture.h"
#include "platform/pmwin.h"

namespace {

struct FillCase {
    const char* name;
    qreal dpr;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FillRectTest : public GpiSurfaceTest, public ::testing::WithParamInterface<FillCase> {
protected:
    // Replaces the fixture's own SetUp, so the one surface made is 80 by 60 at the density of the
    // case.
    void SetUp() override { MakeSurface(80, 60, GetParam().dpr); }
};

TEST_P(FillRectTest, FillsFromLowerLeftUpToButNotIncludingUpperRight)
{
    const RECTL rect{10, 5, 30, 25};
    EXPECT_TRUE(WinFillRect(hps, &rect, CLR_RED));
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(Last().op, "fillrect");
    EXPECT_EQ(Last().color, "CLR_RED");
    EXPECT_TRUE(SamePoints(Last().points, {{10, 5}, {30, 25}}));
    const QColor red = ColorValue(CLR_RED);
    for (LONG y = 5; y < 25; ++y)
        for (LONG x = 10; x < 30; ++x)
            EXPECT_EQ(Pixel(x, y), red) << x << "," << y;
    // One pixel beyond each side: x = 30 and y = 25 are the rectangle's own right and top values,
    // which are not filled.
    for (const POINTL p : {POINTL{9, 5}, POINTL{30, 5}, POINTL{10, 4}, POINTL{10, 25}})
        EXPECT_TRUE(White(p.x, p.y)) << p.x << "," << p.y;
}

TEST_P(FillRectTest, IgnoresTheModelTransform)
{
    MATRIXLF m{};
    const POINTL centre{40, 30};
    // Turned by 45 degrees about the middle, the rectangle would miss the surface's corners; both
    // tested corners must still be blue.
    GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(45, 0), &centre);
    GpiSetModelTransformMatrix(hps, 9, &m, TRANSFORM_REPLACE);
    const RECTL rect{0, 0, 80, 60};
    WinFillRect(hps, &rect, CLR_BLUE);
    EXPECT_TRUE(SamePoints(Last().points, {{0, 0}, {80, 60}}));
    EXPECT_EQ(Pixel(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(Pixel(79, 59), QColor(0, 0, 255));
}

const FillCase FillCases[] = {{"plain", 1.0}, {"double_density", 2.0}};

INSTANTIATE_TEST_SUITE_P(Densities, FillRectTest, ::testing::ValuesIn(FillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GpiSurfaceTest, WhiteFillBlanksEarlierDrawing)
{
    GpiSetColor(hps, CLR_BLACK);
    const POINTL from{0, 10}, to{199, 10};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    ASSERT_FALSE(Inked().empty());
    const RECTL all{0, 0, surface.width, surface.height};
    EXPECT_TRUE(WinFillRect(hps, &all, CLR_WHITE));
    EXPECT_TRUE(Inked().empty());
}

TEST_F(GpiSurfaceTest, EmptyOrUnknownFillsDrawNothing)
{
    // Left is beyond right and bottom above top: this counts as an empty area and succeeds, unlike
    // the unknown colour, null rectangle and null space below.
    const RECTL inverted{30, 30, 10, 10};
    EXPECT_TRUE(WinFillRect(hps, &inverted, CLR_RED));
    EXPECT_TRUE(Inked().empty());
    const RECTL rect{0, 0, 10, 10};
    EXPECT_FALSE(WinFillRect(hps, &rect, 1234));
    EXPECT_FALSE(WinFillRect(hps, nullptr, CLR_RED));
    EXPECT_FALSE(WinFillRect(0, &rect, CLR_RED));
    EXPECT_TRUE(Inked().empty());
}

}  // namespace
