/*
 * Checks text output: choice of font, measuring, drawing, and where the ink falls around the
 * baseline. A logical font has to be created, then selected, and then sized by the character box;
 * the default font ignores the box. Measured advances are compared with the end points in the
 * journal and with the current position, because callers align text by measuring it first. The ink
 * tests read pixels at two densities and two sizes, allowing a pixel for smoothing where they
 * check the outer bounds.
 */
#include <cstring>

#include "gpi_fixture.h"

namespace {

// Uses EXPECT because the ASSERT macros need a function returning void; after a failed query the
// caller still gets a structure.
FONTMETRICS Metrics(HPS hps)
{
    FONTMETRICS fm{};
    EXPECT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
    return fm;
}

// The text starts at x = 0 in its own box, so the concatenation point's x is the whole advance,
// also for text without ink such as blanks.
LONG Advance(HPS hps, const char* text)
{
    POINTL box[TXTBOX_COUNT]{};
    EXPECT_TRUE(GpiQueryTextBox(hps, LONG(std::strlen(text)), text, TXTBOX_COUNT, box));
    return box[TXTBOX_CONCAT].x;
}

// The large font as the program selects it: logical font 3 and a 36-point
// box from the device's resolution.
void UseLargeFont(HPS hps)
{
    const FATTRS fat = CourierBold();
    // The set must exist before it can be selected, since GpiSetCharSet refuses an undefined one.
    ASSERT_EQ(GpiCreateLogFont(hps, nullptr, 3, &fat), FONT_MATCH);
    ASSERT_TRUE(GpiSetCharSet(hps, 3));
    LONG resolution[2]{};
    ASSERT_TRUE(DevQueryCaps(GpiQueryDevice(hps), CAPS_HORIZONTAL_RESOLUTION, 2, resolution));
    // Multiplies before dividing, because whole-number division drops the fraction: a resolution
    // of 3780 gives 48.006 and so a box of 48.
    POINTL box{360 * resolution[0] * 254 / 7200000, 360 * resolution[1] * 254 / 7200000};
    ASSERT_TRUE(GpiConvert(hps, CVTC_DEVICE, CVTC_PAGE, 1, &box));
    // GpiSetCharBox takes fixed-point sizes, so the whole pixels go into the upper half.
    const SIZEF size{MAKEFIXED(box.x, 0), MAKEFIXED(box.y, 0)};
    ASSERT_TRUE(GpiSetCharBox(hps, &size));
}

TEST_F(GpiSurfaceTest, DefaultFontIsDejaVuSansAtThirteenPixels)
{
    const FONTMETRICS fm = Metrics(hps);
    EXPECT_STREQ(fm.szFacename, "DejaVu Sans");
    EXPECT_EQ(fm.lEmHeight, 13);
    EXPECT_EQ(fm.lEmInc, 13);
    // The ascender and descender add up to the line height, 12 + 3 = 15, which line stepping
    // relies on.
    EXPECT_EQ(fm.lMaxAscender, 12);
    EXPECT_EQ(fm.lMaxDescender, 3);
    EXPECT_EQ(fm.lMaxBaselineExt, 15);
    EXPECT_GT(fm.lAveCharWidth, 0);
}

TEST_F(GpiSurfaceTest, ThirtySixPointBoxIsFortyEightPixels)
{
    UseLargeFont(hps);
    const FONTMETRICS fm = Metrics(hps);
    EXPECT_STREQ(fm.szFacename, "Liberation Mono Bold");
    EXPECT_STREQ(fm.szFamilyname, "Liberation Mono");
    EXPECT_EQ(fm.lEmHeight, 48);
    EXPECT_EQ(fm.lEmInc, 48);
    EXPECT_EQ(fm.lMaxBaselineExt, fm.lMaxAscender + fm.lMaxDescender);
    EXPECT_EQ(fm.lMaxBaselineExt, 54);
    // A monospace digit is 0.6 em; two of them measure as one text.
    EXPECT_EQ(Advance(hps, "0"), 29);
    EXPECT_EQ(Advance(hps, "00"), 58);
}

TEST_F(GpiSurfaceTest, DefaultFontIgnoresTheCharacterBox)
{
    const SIZEF box{Fixed(48), Fixed(48)};
    // Set while the default font is selected, the box of 48 must not change its 13 pixels.
    GpiSetCharBox(hps, &box);
    EXPECT_EQ(Metrics(hps).lEmHeight, 13);
    UseLargeFont(hps);
    // Going back to the default set brings the small font back although the large box is still in
    // force.
    ASSERT_TRUE(GpiSetCharSet(hps, LCID_DEFAULT));
    EXPECT_EQ(Metrics(hps).lMaxBaselineExt, 15);
}

TEST_F(GpiSurfaceTest, LogicalFontFollowsTheCharacterBox)
{
    UseLargeFont(hps);
    const SIZEF small{Fixed(24), Fixed(24)};
    GpiSetCharBox(hps, &small);
    EXPECT_EQ(Metrics(hps).lEmHeight, 24);
    // Width and height are separate: lEmInc follows the box's width, lEmHeight its height.
    const SIZEF wide{Fixed(48), Fixed(24)};
    GpiSetCharBox(hps, &wide);
    EXPECT_EQ(Metrics(hps).lEmInc, 48);
    // Four digits at the normal width of a 24-pixel font advance about 58. The bound is 57 + 10 =
    // 67, so only glyphs that were really widened pass; at twice the width they come to about 115.
    EXPECT_GT(Advance(hps, "0000"), 4 * 24 * 6 / 10 + 10);
}

TEST_F(GpiSurfaceTest, RedefiningASetEveryPaintKeepsIt)
{
    UseLargeFont(hps);
    // A program that defines its font at each paint repeats this call, and the same definition
    // must be accepted again.
    UseLargeFont(hps);
    EXPECT_STREQ(Metrics(hps).szFacename, "Liberation Mono Bold");
    FATTRS serif{};
    std::strcpy(serif.szFacename, "Tms Rmn");
    // Set 3 is still selected, so the new face shows at once without another GpiSetCharSet.
    EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 3, &serif), FONT_MATCH);
    EXPECT_STREQ(Metrics(hps).szFacename, "Liberation Serif");
}

// The requested name also becomes the test's name, and face is what the metrics must report for
// it. A result of FONT_DEFAULT still leaves a set that can be selected.
struct FaceCase {
    const char* requested;
    USHORT selection;
    const char* face;
    LONG result;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.requested; }

class FaceMatchTest : public GpiSurfaceTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceMatchTest, FaceNamesFindInstalledFaces)
{
    const FaceCase& c = GetParam();
    FATTRS fat{};
    // Copied without a length check, so a new case's name has to fit szFacename.
    std::strcpy(fat.szFacename, c.requested);
    fat.fsSelection = c.selection;
    fat.fsFontUse = FATTR_FONTUSE_OUTLINE;
    EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 7, &fat), c.result);
    ASSERT_TRUE(GpiSetCharSet(hps, 7));
    EXPECT_STREQ(Metrics(hps).szFacename, c.face);
}

// Bold can come from the name or from the selection flag, and both lead to the same face. An
// unknown name falls back to the default face and says so in its result.
const FaceCase FaceCases[] = {
    {"Courier Bold", 0, "Liberation Mono Bold", FONT_MATCH},
    {"Courier", 0, "Liberation Mono", FONT_MATCH},
    {"Courier", FATTR_SEL_BOLD, "Liberation Mono Bold", FONT_MATCH},
    {"Tms Rmn", 0, "Liberation Serif", FONT_MATCH},
    {"Tms Rmn Bold Italic", 0, "Liberation Serif Bold Italic", FONT_MATCH},
    {"Helv", 0, "Liberation Sans", FONT_MATCH},
    {"DejaVu Sans Mono", 0, "DejaVu Sans Mono", FONT_MATCH},
    {"No Such Face", 0, "DejaVu Sans", FONT_DEFAULT},
};

INSTANTIATE_TEST_SUITE_P(Faces, FaceMatchTest, ::testing::ValuesIn(FaceCases), [](const auto& info) {
    std::string name;
    for (const char ch : std::string(info.param.requested))
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
    // "Courier" occurs twice, with and without the bold flag; the suffix keeps the test names
    // unique, as the framework demands.
    return name + (info.param.selection ? "Selected" : "");
});

TEST_F(GpiSurfaceTest, FontSetsOutsideTheRangeOrUndefinedAreRefused)
{
    const FATTRS fat = CourierBold();
    // 0 and 255 lie outside the usable set numbers, and set 9 was never defined. After all the
    // refusals the default font of 13 pixels must still be in use.
    EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 0, &fat), GPI_ERROR);
    EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 255, &fat), GPI_ERROR);
    EXPECT_EQ(GpiCreateLogFont(hps, nullptr, 3, nullptr), GPI_ERROR);
    EXPECT_FALSE(GpiSetCharSet(hps, 9));
    EXPECT_EQ(Metrics(hps).lEmHeight, 13);
}

TEST_F(GpiSurfaceTest, ShortMetricsBufferGetsOnlyItsLength)
{
    FONTMETRICS fm{};
    // The pattern shows which bytes the query wrote: the first four come from the font, and the
    // fifth still holds 0x55.
    std::memset(&fm, 0x55, sizeof fm);
    ASSERT_TRUE(GpiQueryFontMetrics(hps, 4, &fm));
    EXPECT_EQ(fm.szFamilyname[0], 'D');
    EXPECT_EQ(fm.szFamilyname[4], 0x55);
    EXPECT_FALSE(GpiQueryFontMetrics(hps, 0, &fm));
}

TEST_F(GpiSurfaceTest, TextStartsAtThePointAndThePositionEndsAtItsAdvance)
{
    UseLargeFont(hps);
    GpiSetColor(hps, CLR_RED);
    const POINTL start{100, 40};
    POINTL box[TXTBOX_COUNT]{};
    // Measured before drawing, so the box cannot depend on the string's position.
    ASSERT_TRUE(GpiQueryTextBox(hps, 3, "123", TXTBOX_COUNT, box));
    EXPECT_EQ(GpiCharStringAt(hps, &start, 3, "123"), GPI_OK);

    const FONTMETRICS fm = Metrics(hps);
    // The box is relative to the start of the baseline, so the bottom corners have a negative y.
    EXPECT_TRUE(SamePoint(box[TXTBOX_TOPLEFT], {0, fm.lMaxAscender}));
    EXPECT_TRUE(SamePoint(box[TXTBOX_BOTTOMLEFT], {0, -fm.lMaxDescender}));
    EXPECT_TRUE(SamePoint(box[TXTBOX_TOPRIGHT], {box[TXTBOX_CONCAT].x, fm.lMaxAscender}));
    EXPECT_TRUE(SamePoint(box[TXTBOX_BOTTOMRIGHT], {box[TXTBOX_CONCAT].x, -fm.lMaxDescender}));
    EXPECT_EQ(box[TXTBOX_CONCAT].y, 0);
    // Three digits at 28.8 make 86.4, rounded once to 86; rounding each digit to 29 would give 87.
    EXPECT_EQ(box[TXTBOX_CONCAT].x, 86);

    const pmtest::JournalEntry& text = Last();
    EXPECT_EQ(text.op, "text");
    EXPECT_EQ(text.text, "123");
    EXPECT_EQ(text.color, "CLR_RED");
    EXPECT_EQ(text.font, "Liberation Mono Bold");
    EXPECT_EQ(text.fontSize, 48);
    EXPECT_EQ(text.angle, 0);
    // The end lies on the same baseline, one advance to the right: 100 + 86 = 186.
    EXPECT_TRUE(SamePoints(text.points, {start, {start.x + box[TXTBOX_CONCAT].x, start.y}}));
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, {start.x + box[TXTBOX_CONCAT].x, start.y}));
}

TEST_F(GpiSurfaceTest, TextMeasuredThenDrawnEndsAtTheGivenX)
{
    const char* text = "The area is 12 cm²";
    // Counts bytes, so the two bytes of ² are both included.
    const LONG count = LONG(std::strlen(text));
    POINTL p{180, 30};
    POINTL box[TXTBOX_COUNT]{};
    GpiQueryTextBox(hps, count, text, TXTBOX_COUNT, box);
    // Moves the start left by the advance so that the text ends at 180. This holds exactly only
    // while measuring and drawing round the same way.
    p.x -= box[TXTBOX_CONCAT].x;
    GpiCharStringAt(hps, &p, count, text);
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_EQ(position.x, 180);
    EXPECT_EQ(Last().points[1].x, 180);
}

TEST_F(GpiSurfaceTest, StringsContinueFromTheCurrentPosition)
{
    const POINTL start{10, 20};
    GpiCharStringAt(hps, &start, 2, "12");
    // A copy, because Last() means a different entry after the next string.
    const POINTL end = Last().points[1];
    EXPECT_EQ(GpiCharString(hps, 2, "34"), GPI_OK);
    EXPECT_TRUE(SamePoint(Last().points[0], end));
    EXPECT_EQ(Last().text, "34");
}

TEST_F(GpiSurfaceTest, EmptyTextDrawsNothingAndMovesToThePoint)
{
    const POINTL start{33, 44};
    // A count of 0 is valid and acts as a move, while a negative count is an error.
    EXPECT_EQ(GpiCharStringAt(hps, &start, 0, ""), GPI_OK);
    EXPECT_TRUE(journal.entries.empty());
    POINTL position{};
    GpiQueryCurrentPosition(hps, &position);
    EXPECT_TRUE(SamePoint(position, start));
    EXPECT_EQ(Advance(hps, ""), 0);
    EXPECT_EQ(GpiCharStringAt(hps, &start, -1, "x"), GPI_ERROR);
    EXPECT_FALSE(GpiQueryTextBox(hps, 1, "x", 6, nullptr));
}

TEST_F(GpiSurfaceTest, Utf8BytesReachTheJournalAsTheirCharacters)
{
    // Code page 1208 is UTF-8, so a count is in bytes and one character may take several of them.
    EXPECT_EQ(GpiQueryCp(hps), 1208u);
    const POINTL start{10, 20};
    const char text[] = "πr² ÷√½";
    // Takes one off the array's size to leave out the terminating null.
    GpiCharStringAt(hps, &start, sizeof text - 1, text);
    EXPECT_EQ(Last().text, "\xCF\x80r\xC2\xB2 \xC3\xB7\xE2\x88\x9A\xC2\xBD");
    // Each of them is one character wide, not several bytes' worth.
    EXPECT_LT(Advance(hps, "π"), 2 * Advance(hps, "r") + 4);
}

struct TextInkCase {
    const char* name;
    qreal dpr;
    bool large;
};

void PrintTo(const TextInkCase& c, std::ostream* out) { *out << c.name; }

class TextInkTest : public GpiSurfaceTest, public ::testing::WithParamInterface<TextInkCase> {
protected:
    void SetUp() override { MakeSurface(200, 100, GetParam().dpr); }
};

TEST_P(TextInkTest, InkLiesInTheTextBoxAboveTheBaseline)
{
    if (GetParam().large)
        UseLargeFont(hps);
    GpiSetColor(hps, CLR_RED);
    const POINTL start{20, 30};
    GpiCharStringAt(hps, &start, 4, "Mxgp");
    const FONTMETRICS fm = Metrics(hps);
    const LONG right = Last().points[1].x;
    const std::vector<POINTL> inked = Inked();
    ASSERT_FALSE(inked.empty());
    // Both start at the baseline and move outward, so they end as the highest and lowest inked
    // rows.
    LONG top = start.y, bottom = start.y;
    for (const POINTL& p : inked) {
        EXPECT_GE(p.x, start.x - 1);
        EXPECT_LE(p.x, right + 1);
        EXPECT_LE(p.y, start.y + fm.lMaxAscender);
        EXPECT_GE(p.y, start.y - fm.lMaxDescender - 1);
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    // The capital reaches well above the baseline, g and p below it.
    EXPECT_GT(top, start.y + fm.lEmHeight / 2);
    EXPECT_LT(bottom, start.y - 1);
}

TEST_P(TextInkTest, CapitalsStandOnTheRowOfTheBaseline)
{
    if (GetParam().large)
        UseLargeFont(hps);
    GpiSetColor(hps, CLR_RED);
    const POINTL start{20, 30};
    GpiCharStringAt(hps, &start, 3, "MHE");
    // Starts above the top row, so a drawing without ink fails the comparison with the baseline.
    LONG bottom = surface.height;
    for (const POINTL& p : Inked())
        bottom = std::min(bottom, p.y);
    EXPECT_EQ(bottom, start.y);
    bool footInked = false;
    // The lowest row could be just a faint smoothed edge, so at least one pixel on the baseline
    // must be mostly red.
    for (LONG x = start.x; x < Last().points[1].x; ++x)
        footInked = footInked || Reddish(x, start.y);
    EXPECT_TRUE(footInked);
}

TEST_P(TextInkTest, QuarterTurnedTextInksUpwardFromItsStart)
{
    if (GetParam().large)
        UseLargeFont(hps);
    const POINTL start{100, 10};
    MATRIXLF m{};
    // Turning about the start keeps that point fixed at (100, 10), while the advance now runs
    // upward.
    GpiRotate(hps, &m, TRANSFORM_REPLACE, MAKEFIXED(90, 0), &start);
    GpiSetModelTransformMatrix(hps, 9, &m, TRANSFORM_ADD);
    GpiCharStringAt(hps, &start, 2, "MM");
    // After the quarter turn the advance shows up in y, not in x.
    const LONG length = Last().points[1].y - start.y;
    ASSERT_GT(length, 10);
    const FONTMETRICS fm = Metrics(hps);
    const std::vector<POINTL> inked = Inked();
    ASSERT_FALSE(inked.empty());
    LONG top = start.y, left = start.x;
    for (const POINTL& p : inked) {
        // Above the baseline means to the left once turned.
        EXPECT_LE(p.x, start.x + 1) << p.x << "," << p.y;
        EXPECT_GE(p.x, start.x - fm.lMaxAscender - 1) << p.x << "," << p.y;
        EXPECT_GE(p.y, start.y - 1) << p.x << "," << p.y;
        EXPECT_LE(p.y, start.y + length + 1) << p.x << "," << p.y;
        top = std::max(top, p.y);
        left = std::min(left, p.x);
    }
    // The second M must come within a quarter of the font's height of the advance's end, which
    // shows that the whole text was turned and not just its first letter.
    EXPECT_GT(top, start.y + length - fm.lEmHeight / 4);
    EXPECT_LT(left, start.x - fm.lEmHeight / 2);
}

TEST_F(GpiSurfaceTest, LargeTextOnADenseScreenDrawsTheSameEveryPaint)
{
    // Replaces the surface made by SetUp with one of double density; the font and colour are set
    // afterwards because the new space starts afresh.
    MakeSurface(200, 100, 2.0);
    UseLargeFont(hps);
    const RECTL all{0, 0, 200, 100};
    const POINTL start{20, 30};
    GpiSetColor(hps, CLR_RED);
    GpiCharStringAt(hps, &start, 2, "12");
    // Keeps its own pixels, so the wipe and the second drawing cannot change it.
    const QImage first = surface.image.copy();
    WinFillRect(hps, &all, CLR_WHITE);
    GpiCharStringAt(hps, &start, 2, "12");
    // Compares whole images at full density, which is stricter than one sample per PM pixel.
    EXPECT_EQ(surface.image, first);

    // Another colour or place is not taken for the same drawing.
    WinFillRect(hps, &all, CLR_WHITE);
    GpiSetColor(hps, CLR_BLUE);
    GpiCharStringAt(hps, &start, 2, "12");
    bool blue = false;
    for (const POINTL& p : Inked())
        blue = blue || (Pixel(p.x, p.y).blue() > 200 && Pixel(p.x, p.y).red() < 100);
    EXPECT_TRUE(blue);
    WinFillRect(hps, &all, CLR_WHITE);
    const POINTL moved{60, 50};
    GpiCharStringAt(hps, &moved, 2, "12");
    LONG bottom = surface.height, left = surface.width;
    for (const POINTL& p : Inked()) {
        bottom = std::min(bottom, p.y);
        left = std::min(left, p.x);
    }
    // The digits must stand on the new baseline and start within ten pixels of the new x, so an
    // image kept for the old place would be noticed.
    EXPECT_EQ(bottom, moved.y);
    EXPECT_GE(left, moved.x);
    EXPECT_LT(left, moved.x + 10);
}

// Each font runs at both densities, so a rounding error tied to one size or one density shows up
// in its own case.
const TextInkCase TextInkCases[] = {
    {"default_plain", 1.0, false},
    {"default_double_density", 2.0, false},
    {"large_plain", 1.0, true},
    {"large_double_density", 2.0, true},
};

INSTANTIATE_TEST_SUITE_P(Fonts, TextInkTest, ::testing::ValuesIn(TextInkCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
