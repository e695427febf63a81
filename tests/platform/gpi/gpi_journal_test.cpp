/*
 * Checks the journal itself: how entries become JSON lines, and which journal a drawing call
 * reaches. The format tests compare text, since readers of the output depend on field order,
 * escapes and line ends. The routing tests draw on several spaces and look at the tag and order of
 * the entries. Journals are attached by pointer, so a local one is detached before it goes.
 */
#include "gpi_fixture.h"

namespace {

TEST_F(GpiSurfaceTest, JsonLinesHoldOneObjectPerDrawingCall)
{
    GpiSetColor(hps, CLR_RED);
    const POINTL from{1, 2}, to{3, 4};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
    const POINTL start{10, 20};
    GpiSetColor(hps, CLR_BLACK);
    // The count is in bytes: five plain characters and two for π make 7.
    GpiCharStringAt(hps, &start, 7, "a\"b\\cπ");
    const std::string json = journal.ToJsonLines();
    const size_t newline = json.find('\n');
    ASSERT_NE(newline, std::string::npos);
    EXPECT_EQ(json.substr(0, newline),
              R"({"ps":"main","op":"line","color":"CLR_RED","x":1,"y":2,"points":[[1,2],[3,4]],"lineType":7,"lineWidth":1})");
    const std::string text = json.substr(newline + 1);
    // Stops before the text's end point, which depends on the font's advance.
    EXPECT_EQ(text.find(R"({"ps":"main","op":"text","color":"CLR_BLACK","x":10,"y":20,"points":[[10,20],[)"), 0u);
    // The quote and the backslash gain a backslash each, while π stays as its two UTF-8 bytes.
    EXPECT_NE(text.find(R"("text":"a\"b\\c)" "\xCF\x80" R"(","font":"DejaVu Sans","fontSize":13,"angle":0})"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.back(), '\n');
    // The first newline is also the last character, so exactly two objects were written.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST_F(GpiSurfaceTest, JsonArcsCarryTheirAngles)
{
    const POINTL centre{50, 50};
    GpiMove(hps, &centre);
    // The fraction counts in 65536ths: 0x8000 is one half, so the sweep is 45.5 degrees.
    GpiPartialArc(hps, &centre, Fixed(10), Fixed(30), MAKEFIXED(45, 0x8000));
    const std::string json = journal.ToJsonLines();
    EXPECT_NE(json.find(R"("op":"arc")"), std::string::npos);
    EXPECT_NE(json.find(R"("startAngle":30,"sweepAngle":45.5})"), std::string::npos) << json;
}

TEST_F(GpiSurfaceTest, ControlCharactersAreEscaped)
{
    pmtest::Journal j;
    pmtest::JournalEntry entry;
    entry.ps = "teacher";
    entry.op = "text";
    entry.text = "tab\there\x01";
    j.entries.push_back(entry);
    EXPECT_NE(j.ToJsonLines().find(R"("text":"tab\there\u0001")"), std::string::npos) << j.ToJsonLines();
}

TEST_F(GpiSurfaceTest, DetachedSpaceRecordsNothing)
{
    pmtest::AttachJournal(hps, "main", nullptr);
    const POINTL to{5, 5};
    GpiLine(hps, &to);
    EXPECT_TRUE(journal.entries.empty());
    // The image is drawn all the same.
    EXPECT_FALSE(Inked().empty());
}

TEST_F(GpiSurfaceTest, JournalForAllSpacesTakesCachedSpaces)
{
    pmtest::Journal all;
    // A handle of 0 stands for cached spaces here; hps keeps its own journal, so its line must not
    // show up in this one.
    pmtest::AttachJournal(0, "control", &all);
    const HPS cached = CreateCachedPS(&surface);
    ASSERT_NE(cached, 0u);
    const POINTL to{5, 5};
    GpiLine(cached, &to);
    GpiLine(hps, &to);
    ReleaseCachedPS(cached);
    // Ends the attachment while the local journal still exists.
    pmtest::AttachJournal(0, nullptr, nullptr);
    ASSERT_EQ(all.entries.size(), 1u);
    EXPECT_EQ(all.entries[0].ps, "control");
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].ps, "main");
}

TEST_F(GpiSurfaceTest, JournalsAreTaggedWithTheirSpacesNames)
{
    Surface other;
    other.Resize(50, 50, 1);
    const HDC otherDC = CreateSurfaceDC(&other);
    SIZEL size{0, 0};
    const HPS teacher = GpiCreatePS(0, otherDC, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    // Two spaces share one journal; the entries stand in the order of the calls and the tag tells
    // them apart.
    pmtest::AttachJournal(teacher, "teacher", &journal);
    const RECTL rect{0, 0, 50, 50};
    WinFillRect(teacher, &rect, CLR_WHITE);
    const POINTL to{5, 5};
    GpiLine(hps, &to);
    // Space, then device context, both before the local surface goes out of scope.
    GpiDestroyPS(teacher);
    DestroySurfaceDC(otherDC);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].ps, "teacher");
    EXPECT_EQ(journal.entries[0].op, "fillrect");
    EXPECT_EQ(journal.entries[1].ps, "main");
}

}  // namespace
