/*
 * Checks the PDF document device from opening to the finished file, then the boundary data and the
 * default view matrix on ordinary spaces. A document runs in a fixed order: open the context, make
 * a space on it, STARTDOC, draw, ENDDOC, destroy the space, close the context. The file is there
 * only if ENDDOC came before the close, so tests that read it back end the document first and then
 * run the poppler tools on it. The boundary tests use the fixture's surface, or an information
 * context that has no output, and switch collection on themselves because it starts off.
 */
#include <filesystem>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "gpi_fixture.h"
#include "platform/pmdev.h"
#include "platform/pmgpi.h"

namespace {

// A missing program makes the shell return a nonzero status, so tests that need the tool can skip
// instead of failing.
bool HavePdfToText()
{
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

// Collects what the command writes to standard output, in chunks until fread returns 0. The exit
// status is dropped and a failed popen gives an empty string, so callers judge by the text alone.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
            out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// A document device and a presentation space on it, in a folder of its own.
class DocumentTest : public GpiSurfaceTest {
protected:
    void SetUp() override
    {
        GpiSurfaceTest::SetUp();
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/quizzle-document-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        path = folder + "/doc.pdf";
    }

    void TearDown() override
    {
        // The space goes before the context it is on. Close sets both members to 0, so a test that
        // closed its document is not cleaned up twice.
        if (page)
            GpiDestroyPS(page);
        if (document)
            DevCloseDC(document);
        // The overload with an error code does not throw when the removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        GpiSurfaceTest::TearDown();
    }

    // Brings a document to the state where drawing can begin. It returns void because the ASSERT
    // macros return from the function without a value.
    void Open()
    {
        const DEVOPENSTRUC data = {path.c_str(), "PDF"};
        // The 2 says how many leading fields of `data` count: the output path and the driver name.
        document = DevOpenDC(0, OD_DIRECT, "*", 2, &data, 0);
        ASSERT_NE(document, 0u);
        SIZEL size{0, 0};
        page = GpiCreatePS(0, document, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
        ASSERT_NE(page, 0u);
        // 5 is the length of "Title", which pdfinfo later reports as the document's title.
        ASSERT_EQ(DevEscape(document, DEVESC_STARTDOC, 5, "Title", nullptr, nullptr), DEV_OK);
    }

    // Closes in the same order as TearDown but hands back the result of DevCloseDC, which tells
    // whether the document was completed: DEV_OK after ENDDOC, DEV_ERROR without it or after an
    // abort.
    LONG Close()
    {
        GpiDestroyPS(page);
        page = 0;
        const LONG result = DevCloseDC(document);
        document = 0;
        return result;
    }

    // The length passed is in bytes, not characters, which matters for text outside ASCII.
    void Text(HPS hps, LONG x, LONG y, const char* text)
    {
        const POINTL at{x, y};
        GpiCharStringAt(hps, &at, LONG(std::strlen(text)), text);
    }

    std::string folder;
    std::string path;
    HDC document = 0;
    HPS page = 0;
};

TEST_F(DocumentTest, TextDrawnOnTheDocumentIsTextOnItsPages)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Open();
    Text(page, 100, 500, "page one");
    // Ends the first page; what is drawn from here on lands on the second.
    ASSERT_EQ(DevEscape(document, DEVESC_NEWFRAME, 0, nullptr, nullptr, nullptr), DEV_OK);
    Text(page, 100, 500, "page ÷ two");
    ASSERT_EQ(DevEscape(document, DEVESC_ENDDOC, 0, nullptr, nullptr, nullptr), DEV_OK);
    ASSERT_EQ(Close(), DEV_OK);
    // The run of spaces is part of the match, because pdfinfo pads its labels into a column.
    EXPECT_NE(Output("pdfinfo '" + path + "'").find("Pages:           2"), std::string::npos);
    EXPECT_NE(Output("pdfinfo '" + path + "'").find("Title:           Title"), std::string::npos);
    const std::string first = Output("pdftotext -f 1 -l 1 '" + path + "' -");
    EXPECT_NE(first.find("page one"), std::string::npos) << first;
    // C3 B7 is the UTF-8 form of the division sign, so the character has to survive as text and
    // not merely as a shape.
    EXPECT_NE(Output("pdftotext -f 2 -l 2 '" + path + "' -").find("page \xC3\xB7 two"), std::string::npos);
}

TEST_F(DocumentTest, ThePageIsAPaperSizeInScreenPixels)
{
    Open();
    LONG caps[4] = {};
    ASSERT_TRUE(DevQueryCaps(document, CAPS_WIDTH, 2, caps));
    // Width and height fill the first two elements and the two resolutions the last two.
    ASSERT_TRUE(DevQueryCaps(document, CAPS_HORIZONTAL_RESOLUTION, 2, caps + 2));
    // At 96 dots per inch A4 is 210 / 25.4 * 96 = 794 by 297 / 25.4 * 96 = 1123, and Letter is 8.5
    // * 96 = 816 by 11 * 96 = 1056. Both are accepted because the paper depends on the locale the
    // test runs under.
    const bool a4 = caps[0] == 794 && caps[1] == 1123;
    const bool letter = caps[0] == 816 && caps[1] == 1056;
    EXPECT_TRUE(a4 || letter) << caps[0] << " x " << caps[1];
    EXPECT_EQ(caps[2], 3780);
    EXPECT_EQ(caps[3], 3780);
}

// A locale and the page size expected for it, in pixels at 96 dots per inch.
struct PaperCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    LONG width;
    LONG height;
};

class DocumentPaperTest : public DocumentTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(DocumentPaperTest, ThePaperFollowsTheLocale)
{
    // A default-constructed QLocale copies the current default. It is put back right after the
    // open, ahead of the ASSERTs, so that an early return cannot leave later tests with the wrong
    // locale. The device settles its paper while opening, so the query may come after that.
    const QLocale saved;
    QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
    const DEVOPENSTRUC data = {path.c_str(), "PDF"};
    document = DevOpenDC(0, OD_DIRECT, "*", 2, &data, 0);
    QLocale::setDefault(saved);
    ASSERT_NE(document, 0u);
    LONG caps[2] = {};
    ASSERT_TRUE(DevQueryCaps(document, CAPS_WIDTH, 2, caps));
    EXPECT_EQ(caps[0], GetParam().width);
    EXPECT_EQ(caps[1], GetParam().height);
}

// English appears with both papers, so the language alone cannot decide; the territory has to.
INSTANTIATE_TEST_SUITE_P(Locales, DocumentPaperTest,
                         ::testing::Values(PaperCase{"UnitedStates", QLocale::English, QLocale::UnitedStates, 816, 1056},
                                           PaperCase{"Canada", QLocale::French, QLocale::Canada, 816, 1056},
                                           PaperCase{"Germany", QLocale::German, QLocale::Germany, 794, 1123},
                                           PaperCase{"UnitedKingdom", QLocale::English, QLocale::UnitedKingdom, 794, 1123}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, TheDefaultViewPlacesAndScalesWhatIsDrawn)
{
    if (!HavePdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Open();
    LONG caps[2] = {};
    DevQueryCaps(document, CAPS_WIDTH, 2, caps);
    // Elements run row by row. The scale factors are 16.16 fixed point, where 0x8000 is 0.5, while
    // the offsets 200 and 300 are plain integers.
    const MATRIXLF half = {MAKEFIXED(0, 0x8000), 0, 0, 0, MAKEFIXED(0, 0x8000), 0, 200, 300, 1};
    ASSERT_TRUE(GpiSetDefaultViewMatrix(page, 9, &half, TRANSFORM_REPLACE));
    Text(page, 100, 100, "Placed");
    DevEscape(document, DEVESC_ENDDOC, 0, nullptr, nullptr, nullptr);
    ASSERT_EQ(Close(), DEV_OK);
    // The word's box in points, y down from the top of the page.
    const std::string box = Output("pdftotext -bbox '" + path + "' - | grep '>Placed<'");
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // Four converted numbers mean the word was found; an empty result from grep converts none.
    ASSERT_EQ(std::sscanf(box.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin, &yMin, &xMax,
                          &yMax),
              4)
        << box;
    // 100 * 0.5 + 200 = 250 pixels from the left, 100 * 0.5 + 300 = 350 up: 0.75 points a pixel.
    EXPECT_NEAR(xMin, 250 * 0.75, 1.5);
    // Heights count up from the bottom of the page but the box counts down from the top, hence the
    // subtraction. On A4 this is (1123 - 350) * 0.75 = 579.75 points, and the word's box must
    // straddle it.
    const double baseline = (caps[1] - 350) * 0.75;
    EXPECT_GT(yMax, baseline - 2);
    EXPECT_LT(yMin, baseline);
    EXPECT_LT(yMax - yMin, 13 * 0.75) << "the 13 pixel font at half size";
}

TEST_F(DocumentTest, ADocumentThatDoesNotEndLeavesNoFile)
{
    Open();
    Text(page, 100, 500, "unfinished");
    // Closing without ENDDOC discards the document and reports it as an error.
    EXPECT_EQ(Close(), DEV_ERROR);
    EXPECT_FALSE(Exists(path));
    // `ls -A` lists hidden names too, so a temporary file left beside the target would show up.
    EXPECT_EQ(Output("ls -A '" + folder + "'"), "");
}

TEST_F(DocumentTest, AnAbortedDocumentLeavesNoFile)
{
    Open();
    Text(page, 100, 500, "aborted");
    // The abort itself succeeds; it is the close afterwards that reports that no document came of
    // it.
    EXPECT_EQ(DevEscape(document, DEVESC_ABORTDOC, 0, nullptr, nullptr, nullptr), DEV_OK);
    EXPECT_EQ(Close(), DEV_ERROR);
    EXPECT_FALSE(Exists(path));
}

TEST_F(DocumentTest, AFileInAMissingFolderCannotBeOpened)
{
    path = folder + "/missing/doc.pdf";
    const DEVOPENSTRUC data = {path.c_str(), "PDF"};
    EXPECT_EQ(DevOpenDC(0, OD_DIRECT, "*", 2, &data, 0), 0u);
    EXPECT_FALSE(Exists(path));
}

TEST_F(DocumentTest, OnlyTheDriversItKnowsAreOffered)
{
    const DEVOPENSTRUC data = {path.c_str(), "PostScript"};
    EXPECT_EQ(DevOpenDC(0, OD_DIRECT, "*", 2, &data, 0), 0u);
    // With a count of 1 the driver name is not among the valid fields, so no driver has been
    // chosen.
    EXPECT_EQ(DevOpenDC(0, OD_DIRECT, "*", 1, &data, 0), 0u);
    EXPECT_EQ(DevOpenDC(0, 99, "*", 0, nullptr, 0), 0u);
    EXPECT_FALSE(Exists(path));
}

TEST_F(DocumentTest, EscapesOutOfOrderAreRefused)
{
    const DEVOPENSTRUC data = {path.c_str(), "PDF"};
    // Opened by hand because Open already sends STARTDOC, and the first two escapes must arrive
    // before it.
    document = DevOpenDC(0, OD_DIRECT, "*", 2, &data, 0);
    ASSERT_NE(document, 0u);
    EXPECT_EQ(DevEscape(document, DEVESC_NEWFRAME, 0, nullptr, nullptr, nullptr), DEVESC_ERROR);
    EXPECT_EQ(DevEscape(document, DEVESC_ENDDOC, 0, nullptr, nullptr, nullptr), DEVESC_ERROR);
    EXPECT_EQ(DevEscape(document, DEVESC_STARTDOC, 0, nullptr, nullptr, nullptr), DEV_OK);
    // The document has started by now, so a second start is refused.
    EXPECT_EQ(DevEscape(document, DEVESC_STARTDOC, 0, nullptr, nullptr, nullptr), DEVESC_ERROR);
    // An unknown code has its own result, distinct from the error for a known escape at the wrong
    // time.
    EXPECT_EQ(DevEscape(document, 12345, 0, nullptr, nullptr, nullptr), DEVESC_NOTIMPLEMENTED);
    EXPECT_EQ(DevEscape(0, DEVESC_ENDDOC, 0, nullptr, nullptr, nullptr), DEVESC_ERROR);
}

TEST_F(GpiSurfaceTest, AnInformationContextDrawsNothingButKeepsTheBoundary)
{
    const HDC info = DevOpenDC(0, OD_INFO, "*", 0, nullptr, 0);
    ASSERT_NE(info, 0u);
    SIZEL size{0, 0};
    const HPS quiet = GpiCreatePS(0, info, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    ASSERT_NE(quiet, 0u);
    // Boundary collection works without any output, so a caller can measure a drawing on an
    // information context.
    ASSERT_TRUE(GpiSetDrawControl(quiet, DCTL_BOUNDARY, DCTL_ON));
    RECTL box{};
    EXPECT_FALSE(GpiQueryBoundaryData(quiet, &box)) << "nothing drawn yet";
    const POINTL from{10, 20}, to{60, 20};
    GpiMove(quiet, &from);
    GpiLine(quiet, &to);
    ASSERT_TRUE(GpiQueryBoundaryData(quiet, &box));
    // The comparisons are one-sided so that the box may be wider than the bare line from (10, 20)
    // to (60, 20).
    EXPECT_LE(box.xLeft, 10);
    EXPECT_GE(box.xRight, 60);
    EXPECT_LE(box.yBottom, 20);
    EXPECT_GE(box.yTop, 20);
    ASSERT_TRUE(GpiResetBoundaryData(quiet));
    EXPECT_FALSE(GpiQueryBoundaryData(quiet, &box));
    GpiDestroyPS(quiet);
    EXPECT_EQ(DevCloseDC(info), DEV_OK);
    // The first close ended the handle, so a second one must fail.
    EXPECT_EQ(DevCloseDC(info), DEV_ERROR) << "closed once";
}

TEST_F(GpiSurfaceTest, TheBoundaryOfTextCoversItsAscenderAndDescender)
{
    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_BOUNDARY, DCTL_ON));
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const POINTL at{20, 40};
    GpiCharStringAt(hps, &at, 4, "Hgjy");
    POINTL advance[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, 4, "Hgjy", TXTBOX_COUNT, advance);
    RECTL box{};
    ASSERT_TRUE(GpiQueryBoundaryData(hps, &box));
    EXPECT_EQ(box.xLeft, 20);
    EXPECT_GE(box.xRight, 20 + advance[TXTBOX_CONCAT].x);
    // y grows upwards, so the descender is subtracted from the baseline at 40 and the ascender
    // added. The box comes from the font's metrics, not from the shapes of these four letters.
    EXPECT_EQ(box.yBottom, 40 - metrics.lMaxDescender);
    EXPECT_EQ(box.yTop, 40 + metrics.lMaxAscender);
}

TEST_F(GpiSurfaceTest, TheBoundaryIsTakenWhereTheDrawingLandsAndOnlyWhileOn)
{
    const POINTL from{10, 10}, to{30, 50};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    RECTL box{};
    EXPECT_FALSE(GpiQueryBoundaryData(hps, &box)) << "off: nothing collected";
    GpiSetDrawControl(hps, DCTL_BOUNDARY, DCTL_ON);
    // Doubles, then shifts by (7, 9): x 10 and 30 become 27 and 67, y 10 and 50 become 29 and 109.
    // The exact left edge of 27 also proves that the line drawn while collection was off was not
    // added later, since it began at x 10.
    const MATRIXLF twice = {MAKEFIXED(2, 0), 0, 0, 0, MAKEFIXED(2, 0), 0, 7, 9, 1};
    ASSERT_TRUE(GpiSetDefaultViewMatrix(hps, 9, &twice, TRANSFORM_REPLACE));
    // The line left the position at (30, 50), which is the box's other corner, so without this
    // move the box would have no extent.
    GpiMove(hps, &from);
    const POINTL corner{30, 50};
    GpiBox(hps, DRO_OUTLINE, &corner, 0, 0);
    ASSERT_TRUE(GpiQueryBoundaryData(hps, &box));
    EXPECT_EQ(box.xLeft, 2 * 10 + 7);
    EXPECT_EQ(box.xRight, 2 * 30 + 7);
    EXPECT_EQ(box.yBottom, 2 * 10 + 9);
    EXPECT_EQ(box.yTop, 2 * 50 + 9);
    EXPECT_FALSE(GpiSetDrawControl(hps, 99, DCTL_ON));
}

TEST_F(GpiSurfaceTest, EachCallThatLeavesAMarkHasItsOwnBoundaryBoxInDrawingOrder)
{
    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_BOUNDARY, DCTL_ON));
    // A count of 0 with no array only asks how many boxes there are.
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, 0, nullptr), 0) << "nothing drawn yet";
    const POINTL from{10, 10}, to{60, 10};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    // An invisible line moves the position and widens the boundary data, but
    // is no part of what is seen.
    GpiSetLineType(hps, LINETYPE_INVISIBLE);
    const POINTL far{150, 100};
    GpiLine(hps, &far);
    GpiSetLineType(hps, LINETYPE_SOLID);
    const POINTL corner{20, 40};
    // Goes back to the start, since the invisible line has carried the position to (150, 100).
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINE, &corner, 0, 0);

    ASSERT_EQ(GpiQueryBoundaryBoxes(hps, 0, nullptr), 2);
    RECTL boxes[3] = {};
    ASSERT_EQ(GpiQueryBoundaryBoxes(hps, 3, boxes), 2);
    EXPECT_EQ(boxes[0].xLeft, 10);
    EXPECT_EQ(boxes[0].xRight, 60);
    EXPECT_EQ(boxes[0].yBottom, 10);
    EXPECT_EQ(boxes[0].yTop, 10);
    EXPECT_EQ(boxes[1].xLeft, 10);
    EXPECT_EQ(boxes[1].xRight, 20);
    EXPECT_EQ(boxes[1].yBottom, 10);
    EXPECT_EQ(boxes[1].yTop, 40);
    RECTL all{};
    ASSERT_TRUE(GpiQueryBoundaryData(hps, &all));
    EXPECT_EQ(all.xRight, 150) << "the boundary data still hold the invisible line";

    RECTL first[1] = {};
    // The return value counts all the boxes kept, even when the array has room for fewer, so a
    // caller can tell that it did not get them all.
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, 1, first), 2) << "fewer asked for: the count of all";
    EXPECT_EQ(first[0].xRight, 60);
    // A negative count, or a positive one without an array, is an error and not a request for the
    // count.
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, -1, first), GPI_ALTERROR);
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, 1, nullptr), GPI_ALTERROR);
    ASSERT_TRUE(GpiResetBoundaryData(hps));
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, 0, nullptr), 0);
}

TEST_F(GpiSurfaceTest, ASpaceWhoseBoundaryIsNeverResetStopsKeepingBoxesAndSaysSo)
{
    ASSERT_TRUE(GpiSetDrawControl(hps, DCTL_BOUNDARY, DCTL_ON));
    // With display off nothing is painted in the long loop, but the boundary is still collected.
    GpiSetDrawControl(hps, DCTL_DISPLAY, DCTL_OFF);
    const POINTL from{10, 10}, to{60, 10};
    for (int i = 0; i < 5000; ++i) {
        GpiMove(hps, &from);
        GpiLine(hps, &to);
    }
    // The list has an upper limit that 5000 lines exceed. Beyond it the query reports an error
    // instead of a partial count, while the overall rectangle goes on growing.
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, 0, nullptr), GPI_ALTERROR);
    RECTL all{};
    EXPECT_TRUE(GpiQueryBoundaryData(hps, &all)) << "the boundary data are kept whole";
    ASSERT_TRUE(GpiResetBoundaryData(hps));
    // The position is still (60, 10) from the loop, so this line back to (10, 10) leaves exactly
    // one mark.
    GpiLine(hps, &from);
    EXPECT_EQ(GpiQueryBoundaryBoxes(hps, 0, nullptr), 1) << "a reset starts the list again";
}

TEST_F(GpiSurfaceTest, TheDefaultViewMovesWhatReachesTheImage)
{
    const MATRIXLF shift = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, 50, 20, 1};
    ASSERT_TRUE(GpiSetDefaultViewMatrix(hps, 9, &shift, TRANSFORM_REPLACE));
    GpiSetColor(hps, CLR_RED);
    const POINTL from{10, 10}, to{20, 10};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    // The shift by (50, 20) puts the line at x 60 to 70, y 30, so (65, 30) is its middle; (15, 10)
    // is where the middle would be without the shift.
    EXPECT_TRUE(Reddish(65, 30));
    EXPECT_TRUE(White(15, 10));
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].points[0].x, 60) << "the journal records where the drawing lands";
    ASSERT_TRUE(GpiSetDefaultViewMatrix(hps, 0, nullptr, TRANSFORM_REPLACE));
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    EXPECT_EQ(journal.entries.back().points[0].x, 10) << "a count of 0 gives the identity back";
}

}  // namespace
