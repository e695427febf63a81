/*
 * Exercises the device side of the drawing interface: size and density queries, coordinate
 * conversion, making and destroying presentation spaces, resizing, and injected failures. Drawing
 * goes through the fixture's `hps` to the surface behind `hdc`, and the tests then look at return
 * codes, at pixels, or at the journal of recorded calls. Pixels and journal are checked apart
 * because a surface without an image still records. A test that destroys a fixture handle sets
 * that member to 0 itself.
 */
#include "gpi_fixture.h"
#include "platform/pmwin.h"

namespace {

TEST_F(GpiSurfaceTest, DeviceReportsItsSizeAndNinetySixDotsPerInch)
{
    // The query fills consecutive capabilities from CAPS_WIDTH on, so the index of one is its
    // constant minus CAPS_WIDTH.
    LONG caps[7]{};
    ASSERT_TRUE(DevQueryCaps(GpiQueryDevice(hps), CAPS_WIDTH, 7, caps));
    EXPECT_EQ(caps[0], 200);
    EXPECT_EQ(caps[1], 120);
    // Resolution is in pixels per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    EXPECT_EQ(caps[CAPS_HORIZONTAL_RESOLUTION - CAPS_WIDTH], 3780);
    EXPECT_EQ(caps[CAPS_VERTICAL_RESOLUTION - CAPS_WIDTH], 3780);
    EXPECT_EQ(GpiQueryDevice(hps), hdc);
    EXPECT_FALSE(DevQueryCaps(0, CAPS_WIDTH, 1, caps));
    EXPECT_FALSE(DevQueryCaps(hdc, -1, 1, caps));
}

TEST_F(GpiSurfaceTest, PagesArePixels)
{
    // The negative coordinate shows that conversion does not clip to the surface.
    POINTL points[2] = {{48, 48}, {-3, 7}};
    ASSERT_TRUE(GpiConvert(hps, CVTC_DEVICE, CVTC_PAGE, 2, points));
    EXPECT_TRUE(SamePoint(points[0], {48, 48}));
    EXPECT_TRUE(SamePoint(points[1], {-3, 7}));
    EXPECT_FALSE(GpiConvert(hps, 0, CVTC_PAGE, 1, points));
}

TEST_F(GpiSurfaceTest, ConvertingFromTheDeviceUndoesTheModelTransform)
{
    MATRIXLF m{};
    const POINTL centre{10, 10};
    // A quarter turn about (10, 10) takes the offset (10, 0) to (0, 10), so (20, 10) lands on (10,
    // 20). Converting back needs the inverse matrix.
    GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(90, 0), &centre);
    GpiSetModelTransformMatrix(hps, 9, &m, TRANSFORM_REPLACE);
    POINTL p[1] = {{20, 10}};
    GpiConvert(hps, CVTC_WORLD, CVTC_DEVICE, 1, p);
    EXPECT_TRUE(SamePoint(p[0], {10, 20}));
    GpiConvert(hps, CVTC_DEVICE, CVTC_WORLD, 1, p);
    EXPECT_TRUE(SamePoint(p[0], {20, 10}));
}

struct CreateCase {
    const char* name;
    ULONG options;
    // False passes a handle number that belongs to no context in place of the fixture's `hdc`.
    bool knownDC;
    bool created;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of raw bytes.
void PrintTo(const CreateCase& c, std::ostream* out) { *out << c.name; }

class CreatePSTest : public GpiSurfaceTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreatePSTest, OnlyPixelSpacesOnSurfacesAreMade)
{
    const CreateCase& c = GetParam();
    SIZEL size{0, 0};
    const HPS made = GpiCreatePS(0, c.knownDC ? hdc : 12345, &size, c.options);
    EXPECT_EQ(made != 0, c.created);
    // The new space shares `hdc` with the fixture's own but must have a separate handle, and it is
    // destroyed here because the fixture does not know of it.
    if (made) {
        EXPECT_NE(made, hps);
        EXPECT_TRUE(GpiDestroyPS(made));
    }
}

// Each later row changes one thing from the first, so a failing row points at the option or handle
// responsible.
const CreateCase CreateCases[] = {
    {"micro_pixels", PU_PELS | GPIT_MICRO | GPIA_ASSOC, true, true},
    {"normal_pixels", PU_PELS | GPIT_NORMAL | GPIA_ASSOC, true, true},
    {"not_associated", PU_PELS | GPIT_MICRO | GPIA_NOASSOC, true, false},
    {"metric_units", 0x000CUL | GPIT_MICRO | GPIA_ASSOC, true, false},
    {"unknown_context", PU_PELS | GPIT_MICRO | GPIA_ASSOC, false, false},
};

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Options, CreatePSTest, ::testing::ValuesIn(CreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GpiSurfaceTest, DestroyedSpaceRefusesEveryCall)
{
    // The old handle value is kept for the calls below, while the member is cleared so that it no
    // longer names a destroyed space.
    const HPS gone = hps;
    ASSERT_TRUE(GpiDestroyPS(gone));
    hps = 0;
    const POINTL p{1, 1};
    EXPECT_FALSE(GpiDestroyPS(gone));
    EXPECT_FALSE(GpiMove(gone, &p));
    EXPECT_EQ(GpiLine(gone, &p), GPI_ERROR);
    EXPECT_EQ(GpiCharStringAt(gone, &p, 1, "x"), GPI_ERROR);
    EXPECT_FALSE(GpiSetColor(gone, CLR_RED));
    EXPECT_EQ(GpiQueryDevice(gone), 0u);
    EXPECT_EQ(GpiQueryCp(gone), 0u);
    FONTMETRICS fm{};
    EXPECT_FALSE(GpiQueryFontMetrics(gone, sizeof fm, &fm));
    // A refused call must leave no trace in the journal either.
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(GpiSurfaceTest, CachedSpaceDrawsOnTheSurfaceWithDefaults)
{
    const HPS cached = CreateCachedPS(&surface);
    ASSERT_NE(cached, 0u);
    EXPECT_EQ(GpiQueryColor(cached), CLR_NEUTRAL);
    EXPECT_EQ(SurfaceFromDC(GpiQueryDevice(cached)), &surface);
    const POINTL from{0, 0}, to{10, 0};
    GpiMove(cached, &from);
    GpiLine(cached, &to);
    EXPECT_EQ(Pixel(5, 0), QColor(Qt::black));
    // The context has to be asked for before the release, since the space can no longer name it
    // afterwards.
    const HDC cachedDC = GpiQueryDevice(cached);
    ReleaseCachedPS(cached);
    EXPECT_EQ(SurfaceFromDC(cachedDC), nullptr);
    EXPECT_FALSE(GpiSetColor(cached, CLR_RED));
    EXPECT_EQ(CreateCachedPS(nullptr), 0u);
}

TEST_F(GpiSurfaceTest, SurfaceTellsWhenDrawingReachedIt)
{
    int changes = 0;
    // The callback holds a reference to a local, so it is removed at the end of the test, before
    // `changes` goes out of scope while the fixture's surface lives on.
    surface.changed = [&changes] { ++changes; };
    const POINTL to{5, 5};
    GpiLine(hps, &to);
    const RECTL rect{0, 0, 4, 4};
    WinFillRect(hps, &rect, CLR_RED);
    EXPECT_EQ(changes, 2);
    surface.changed = nullptr;
}

TEST_F(GpiSurfaceTest, ResizeStartsWhiteAtTheGivenDensity)
{
    // Width and height stay in logical pixels and only the image grows with the density: 30 x 20
    // at 2 gives 60 x 40.
    surface.Resize(30, 20, 2);
    EXPECT_EQ(surface.width, 30);
    EXPECT_EQ(surface.height, 20);
    EXPECT_EQ(surface.image.size(), QSize(60, 40));
    EXPECT_EQ(surface.image.devicePixelRatio(), 2);
    EXPECT_EQ(surface.image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(Inked().empty());
    // The space keeps drawing on the resized surface, flipped to its new height.
    GpiSetColor(hps, CLR_RED);
    // Row 19 is the top row of a surface 20 high. Flipped with the earlier height of 120 it would
    // fall outside the image and leave the pixel white.
    const POINTL from{0, 19}, to{29, 19};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    EXPECT_EQ(Pixel(15, 19), ColorValue(CLR_RED));
}

TEST_F(GpiSurfaceTest, EmptySurfaceStillRecordsDrawing)
{
    // The negative height is taken as 0, which leaves no image to paint on, yet the line succeeds
    // and is journalled.
    surface.Resize(0, -5, 1);
    EXPECT_TRUE(surface.image.isNull());
    EXPECT_EQ(surface.height, 0);
    const POINTL to{5, 5};
    EXPECT_EQ(GpiLine(hps, &to), GPI_OK);
    EXPECT_EQ(journal.entries.size(), 1u);
}

TEST_F(GpiSurfaceTest, SpaceWhoseContextIsGoneStopsDrawingSafely)
{
    DestroySurfaceDC(hdc);
    hdc = 0;
    const POINTL to{5, 5};
    // Drawing calls still report success without a context; only the capability query fails, and
    // the image stays blank.
    EXPECT_EQ(GpiLine(hps, &to), GPI_OK);
    LONG caps[1]{};
    EXPECT_FALSE(DevQueryCaps(GpiQueryDevice(hps), CAPS_WIDTH, 1, caps));
    const RECTL rect{0, 0, 5, 5};
    EXPECT_TRUE(WinFillRect(hps, &rect, CLR_RED));
    EXPECT_TRUE(Inked().empty());
}

}  // namespace

namespace {

// The name serves twice: it tells FailCall which function to fail and tells Call which one to run.
struct FailureCase {
    const char* call;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.call; }

class ForcedFailureTest : public GpiSurfaceTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void TearDown() override
    {
        // Cleared before the base teardown, so a failure that was not used up cannot hit the
        // fixture's own calls or a later test.
        pmtest::ClearFailures();
        GpiSurfaceTest::TearDown();
    }

    // Runs the named function once and returns whether it succeeded. A name that matches neither
    // branch ends in GpiCreatePS, so a new row in FailureCases needs its own branch here.
    bool Call(const std::string& name)
    {
        if (name == "GpiQueryFontMetrics") {
            FONTMETRICS fm{};
            return GpiQueryFontMetrics(hps, sizeof fm, &fm);
        }
        if (name == "GpiQueryTextBox") {
            POINTL box[TXTBOX_COUNT]{};
            return GpiQueryTextBox(hps, 3, "abc", TXTBOX_COUNT, box);
        }
        SIZEL size{0, 0};
        const HPS made = GpiCreatePS(0, hdc, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
        if (made)
            GpiDestroyPS(made);
        return made != 0;
    }
};

TEST_P(ForcedFailureTest, NamedCallFailsWithTheLastErrorSetThenWorksAgain)
{
    const std::string call = GetParam().call;
    // The count of 1 makes just the next call fail, which is why the second Call below must
    // succeed.
    pmtest::FailCall(call, 1);
    EXPECT_FALSE(Call(call));
    // Only the low 16 bits hold the error number, so the rest is masked off. The error is read
    // before the second Call, which could change it.
    EXPECT_EQ(WinGetLastError(0) & 0xFFFF, ERRORID(0x1036));
    EXPECT_TRUE(Call(call));
}

const FailureCase FailureCases[] = {{"GpiCreatePS"}, {"GpiQueryFontMetrics"}, {"GpiQueryTextBox"}};

INSTANTIATE_TEST_SUITE_P(Calls, ForcedFailureTest, ::testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.call); });

}  // namespace

namespace {

TEST_F(GpiSurfaceTest, SurfaceTooLargeToPaintOnOnlyRecords)
{
    // 0x7FFFFFFF * 16 does not fit in 32 bits, so no image can be made, but the logical width is
    // still kept as given.
    surface.Resize(0x7FFFFFFF, 100, 16);
    EXPECT_TRUE(surface.image.isNull());
    EXPECT_EQ(surface.width, 0x7FFFFFFF);
    const POINTL to{5, 5};
    EXPECT_EQ(GpiLine(hps, &to), GPI_OK);
    EXPECT_EQ(journal.entries.size(), 1u);
}

}  // namespace
