#include <QBackingStore>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <map>

#include "core_fixture.h"
#include "platform/gpi/Colors.h"
#include "platform/gpi/Surface.h"

namespace {

// Paints its window red through WinBeginPaint without a PS of its own.
MRESULT RedProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    CoreTest::Log().push_back({hwnd, msg, mp1, mp2});
    if (msg == WM_PAINT) {
        RECTL rect;
        const HPS hps = WinBeginPaint(hwnd, 0, &rect);
        WinFillRect(hps, &rect, CLR_RED);
        WinEndPaint(hps);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Paints nothing of its own but fills another window through that window's PS.
HPS OtherPS = 0;
LONG OtherColor = CLR_GREEN;

MRESULT PaintsOtherProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    CoreTest::Log().push_back({hwnd, msg, mp1, mp2});
    if (msg == WM_PAINT && OtherPS) {
        RECTL rect{0, 0, 1000, 1000};
        WinFillRect(OtherPS, &rect, OtherColor);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Draws "12" in a character box large enough for the text image cache.
MRESULT BigTextProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_PAINT) {
        RECTL rect;
        const HPS hps = WinBeginPaint(hwnd, 0, &rect);
        WinFillRect(hps, &rect, CLR_WHITE);
        FATTRS fat{};
        fat.usRecordLength = sizeof(FATTRS);
        std::snprintf(fat.szFacename, sizeof fat.szFacename, "%s", "Courier Bold");
        fat.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
        GpiCreateLogFont(hps, nullptr, 3, &fat);
        GpiSetCharSet(hps, 3);
        const SIZEF box{MAKEFIXED(90, 0), MAKEFIXED(90, 0)};
        GpiSetCharBox(hps, &box);
        GpiSetColor(hps, CLR_BLACK);
        const POINTL start{10, 20};
        GpiCharStringAt(hps, &start, 2, "12");
        WinEndPaint(hps);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Counts the toolkit's paint events of each widget.
class PaintCounter : public QObject {
public:
    std::map<const QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints[watched]++;
        return false;
    }
};

class CorePaintTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        OtherPS = 0;
        ASSERT_TRUE(WinRegisterClass(hab, "Red", RedProc, CS_SIZEREDRAW, 0));
    }

    HWND CreateRed(HWND parent, ULONG style = WS_VISIBLE)
    {
        return WinCreateWindow(parent, "Red", "", style, 0, 0, 60, 40, parent, HWND_TOP, 1, nullptr, nullptr);
    }

    static QColor PixelOf(QWidget* widget)
    {
        const QImage image = widget->grab().toImage();
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    }
};

// A window drawn only in its paints keeps no image: the toolkit's own
// buffer of the screen is what it draws on, so uncovering asks it again.
TEST_F(CorePaintTest, FirstShowPaintsAndUncoveringPaintsAgain)
{
    const HWND hwnd = CreateRed(HWND_DESKTOP);
    Pump();
    EXPECT_TRUE(Sequence({{WM_CREATE, hwnd}, {WM_PAINT, hwnd}}));
    EXPECT_TRUE(WindowFromHandle(hwnd)->surface->image.isNull()) << "drawn straight onto the screen";
    Log().clear();
    WidgetOf(hwnd)->update();
    Pump();
    EXPECT_TRUE(Sequence({{WM_PAINT, hwnd}}));
    EXPECT_EQ(PixelOf(WidgetOf(hwnd)), ColorValue(CLR_RED));
}

// What the toolkit last put on the screen at a point of the widget.
QColor ScreenPixel(QWidget* widget, QPoint point)
{
    QBackingStore* store = widget->backingStore();
    if (!store || store->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto* screen = static_cast<const QImage*>(store->paintDevice());
    return QColor(screen->pixel(widget->mapTo(widget->window(), point)));
}

// Drawing outside a paint needs an image; the first such drawing lands on
// what the window showed, not on a blank one, and later paints keep both.
TEST_F(CorePaintTest, DrawingOutsideAPaintLandsOnWhatTheWindowShowed)
{
    const HWND hwnd = CreateRed(HWND_DESKTOP);
    Pump();
    const HPS hps = WinGetPS(hwnd);
    RECTL corner{0, 0, 10, 10};
    WinFillRect(hps, &corner, CLR_BLUE);
    WinReleasePS(hps);
    Log().clear();
    WidgetOf(hwnd)->update();
    Pump();
    EXPECT_TRUE(Sequence({}, {{WM_PAINT, hwnd}})) << "the kept image is shown";
    QWidget* widget = WidgetOf(hwnd);
    EXPECT_EQ(ScreenPixel(widget, QPoint(5, widget->height() - 5)), ColorValue(CLR_BLUE));
    EXPECT_EQ(ScreenPixel(widget, widget->rect().center()), ColorValue(CLR_RED));
}

// Large text comes from images of its own; drawn straight onto the screen
// it must land where the window is, not shifted by the window's place in
// its frame a second time.
TEST_F(CorePaintTest, LargeTextDrawnOntoTheScreenStandsInItsWindow)
{
    ASSERT_TRUE(WinRegisterClass(hab, "BigText", BigTextProc, 0, 0));
    ASSERT_TRUE(WinRegisterClass(hab, "Quiet", RecordingProc, 0, 0));
    const HWND holder = WinCreateWindow(HWND_DESKTOP, "Quiet", "", WS_VISIBLE, 0, 0, 260, 200, 0, HWND_TOP, 1,
                                        nullptr, nullptr);
    const HWND text = WinCreateWindow(holder, "BigText", "", WS_VISIBLE, 60, 40, 160, 120, holder, HWND_TOP, 2,
                                      nullptr, nullptr);
    Pump();
    QWidget* widget = WidgetOf(text);
    const QImage alone = widget->grab().toImage();
    int dark = 0, differing = 0;
    for (int y = 0; y < widget->height(); ++y) {
        for (int x = 0; x < widget->width(); ++x) {
            const QColor pixel(alone.pixel(x, y));
            dark += pixel.lightness() < 128;
            differing += ScreenPixel(widget, QPoint(x, y)) != pixel;
        }
    }
    EXPECT_GT(dark, 200) << "the text is drawn";
    EXPECT_EQ(differing, 0);
}

TEST_F(CorePaintTest, InvalidationPaintsWhenTheWindowIsNextShown)
{
    const HWND hwnd = CreateRed(HWND_DESKTOP);
    Pump();
    WinShowWindow(hwnd, FALSE);
    Log().clear();
    ASSERT_TRUE(WinInvalidateRect(hwnd, nullptr, FALSE));
    Pump();
    EXPECT_TRUE(Sequence({}, {{WM_PAINT, hwnd}})) << "hidden windows are not painted";
    WinShowWindow(hwnd, TRUE);
    Pump();
    EXPECT_TRUE(Sequence({{WM_PAINT, hwnd}}));
}

TEST_F(CorePaintTest, ResizingInvalidates)
{
    const HWND hwnd = CreateRed(HWND_DESKTOP);
    Pump();
    Log().clear();
    WinSetWindowPos(hwnd, 0, 0, 0, 90, 70, SWP_SIZE);
    Pump();
    EXPECT_TRUE(Sequence({{WM_SIZE, hwnd}, {WM_PAINT, hwnd}}));
    const QImage image = WidgetOf(hwnd)->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(85, 65)), ColorValue(CLR_RED)) << "the new area is painted too";
}

// A child keeps nothing of its own to show, so the pass that paints its
// parent paints it too, whether it was invalidated or not.
TEST_F(CorePaintTest, ChildrenAreInvalidatedOnlyWhenAskedFor)
{
    const HWND parent = CreateRed(HWND_DESKTOP);
    const HWND child = CreateRed(parent);
    Pump();
    Log().clear();
    WinInvalidateRect(parent, nullptr, FALSE);
    EXPECT_TRUE(WindowFromHandle(parent)->invalid);
    EXPECT_FALSE(WindowFromHandle(child)->invalid);
    Pump();
    EXPECT_TRUE(Sequence({{WM_PAINT, parent}, {WM_PAINT, child}}));
    Log().clear();
    WinInvalidateRect(parent, nullptr, TRUE);
    EXPECT_TRUE(WindowFromHandle(child)->invalid);
    Pump();
    for (const HWND hwnd : {parent, child}) {
        const std::vector<ULONG> seen = Messages(hwnd);
        EXPECT_NE(std::find(seen.begin(), seen.end(), ULONG(WM_PAINT)), seen.end()) << hwnd;
    }
}

TEST_F(CorePaintTest, OneWindowCanPaintAnotherThroughItsPresentationSpace)
{
    ASSERT_TRUE(WinRegisterClass(hab, "PaintsOther", PaintsOtherProc, 0, 0));
    ASSERT_TRUE(WinRegisterClass(hab, "Quiet", RecordingProc, 0, 0));
    const HWND main = WinCreateWindow(HWND_DESKTOP, "PaintsOther", "", WS_VISIBLE, 0, 0, 200, 100, 0, HWND_TOP, 1,
                                      nullptr, nullptr);
    const HWND other =
        WinCreateWindow(main, "Quiet", "", WS_VISIBLE, 140, 0, 60, 40, main, HWND_TOP, 2, nullptr, nullptr);
    const HDC hdc = WinOpenWindowDC(other);
    ASSERT_NE(hdc, 0u);
    EXPECT_EQ(WinOpenWindowDC(other), hdc) << "one device context per window";
    SIZEL size{0, 0};
    OtherPS = GpiCreatePS(hab, hdc, &size, PU_PELS | GPIT_NORMAL | GPIA_ASSOC);
    ASSERT_NE(OtherPS, 0u);
    Pump();
    EXPECT_TRUE(Sequence({{WM_PAINT, main}, {WM_PAINT, other}})) << "the other window validates itself by default";
    EXPECT_EQ(PixelOf(WidgetOf(other)), ColorValue(CLR_GREEN));
    GpiDestroyPS(OtherPS);
    OtherPS = 0;
}

// A window whose paint draws a child window's image, as the main window
// draws the teacher's.
class DrawnChildTest : public CorePaintTest {
protected:
    void SetUp() override
    {
        CorePaintTest::SetUp();
        OtherColor = CLR_GREEN;
        ASSERT_TRUE(WinRegisterClass(hab, "PaintsOther", PaintsOtherProc, 0, 0));
        ASSERT_TRUE(WinRegisterClass(hab, "Quiet", RecordingProc, 0, 0));
        qApp->installEventFilter(&counter);
    }

    // The drawing window inside parent, the drawn one in its corner.
    void Build(HWND parent = HWND_DESKTOP)
    {
        main = WinCreateWindow(parent, "PaintsOther", "", WS_VISIBLE, 0, 0, 200, 100,
                               parent == HWND_DESKTOP ? 0 : parent, HWND_TOP, 1, nullptr, nullptr);
        other = WinCreateWindow(main, "Quiet", "", WS_VISIBLE, 140, 0, 60, 40, main, HWND_TOP, 2, nullptr, nullptr);
        SIZEL size{0, 0};
        OtherPS = GpiCreatePS(hab, WinOpenWindowDC(other), &size, PU_PELS | GPIT_NORMAL | GPIA_ASSOC);
        ASSERT_NE(OtherPS, 0u);
    }

    void TearDown() override
    {
        qApp->removeEventFilter(&counter);
        if (OtherPS)
            GpiDestroyPS(OtherPS);
        OtherPS = 0;
        CorePaintTest::TearDown();
    }

    // The colour the screen shows in the middle of the other window: what
    // the toolkit last copied to the screen, not a fresh paint.
    QColor ShownColor()
    {
        QWidget* widget = WidgetOf(other);
        QBackingStore* store = widget->backingStore();
        if (!store || store->paintDevice()->devType() != QInternal::Image)
            return {};
        const auto* screen = static_cast<const QImage*>(store->paintDevice());
        return QColor(screen->pixel(widget->mapTo(widget->window(), widget->rect().center())));
    }

    HWND main = 0;
    HWND other = 0;
    PaintCounter counter;
};

TEST_F(DrawnChildTest, TheFirstShowPaintsEachWindowOnce)
{
    Build();
    Pump();
    EXPECT_EQ(counter.paints[WidgetOf(main)], 1);
    EXPECT_EQ(counter.paints[WidgetOf(other)], 1) << "the image drawn by the parent is shown by the parent's pass";
    EXPECT_EQ(ShownColor(), ColorValue(CLR_GREEN));
}

TEST_F(DrawnChildTest, OnlyTheWindowDrawnOutsideItsPaintsKeepsAnImage)
{
    Build();
    Pump();
    EXPECT_TRUE(WindowFromHandle(main)->surface == nullptr || WindowFromHandle(main)->surface->image.isNull());
    ASSERT_NE(WindowFromHandle(other)->surface, nullptr);
    EXPECT_FALSE(WindowFromHandle(other)->surface->image.isNull());
}

TEST_F(DrawnChildTest, AnInvalidParentDrawsTheChildInOnePass)
{
    Build();
    Pump();
    counter.paints.clear();
    OtherColor = CLR_BLUE;
    WinInvalidateRect(main, nullptr, FALSE);
    Pump();
    EXPECT_EQ(counter.paints[WidgetOf(main)], 1);
    EXPECT_EQ(counter.paints[WidgetOf(other)], 1);
    EXPECT_EQ(ShownColor(), ColorValue(CLR_BLUE));
}

// A pass that paints only part of the parent leaves the child out of it:
// the child is then painted on its own.
TEST_F(DrawnChildTest, AChildOutsideThePaintedPartIsPaintedAfterwards)
{
    Build();
    Pump();
    counter.paints.clear();
    OtherColor = CLR_BLUE;
    WindowFromHandle(main)->invalid = true;
    WidgetOf(main)->update(QRect(0, 0, 20, 20));
    Pump();
    EXPECT_EQ(counter.paints[WidgetOf(other)], 1);
    EXPECT_EQ(ShownColor(), ColorValue(CLR_BLUE)) << "the child's new image reached the screen";
}

// A picture of the windows is no paint of the screen: what the parent drew
// on the child while the picture was taken still reaches the screen.
TEST_F(DrawnChildTest, APictureTakenWhileTheParentDrawsLeavesTheScreenToBePainted)
{
    const HWND holder = CreateClient(HWND_DESKTOP, 0, 0, 300, 200);
    Build(holder);
    Pump();
    ASSERT_EQ(ShownColor(), ColorValue(CLR_GREEN));
    OtherColor = CLR_BLUE;
    WindowFromHandle(main)->invalid = true;
    const std::string path = ::testing::TempDir() + "drawn_child_picture.png";
    std::string why;
    ASSERT_TRUE(pmtest::SaveWindowImage(holder, path.c_str(), &why)) << why;
    std::remove(path.c_str());
    Pump();
    EXPECT_EQ(ShownColor(), ColorValue(CLR_BLUE));
}

TEST_F(CorePaintTest, CachedPresentationSpacesAreGivenBackOnce)
{
    const HWND hwnd = CreateRed(HWND_DESKTOP);
    const HPS hps = WinGetPS(hwnd);
    ASSERT_NE(hps, 0u);
    EXPECT_TRUE(WinReleasePS(hps));
    EXPECT_FALSE(WinReleasePS(hps));
    EXPECT_FALSE(WinEndPaint(hps));
    EXPECT_EQ(WinGetPS(0x12345), 0u);
}

TEST_F(CorePaintTest, WaitPointerIsPutBackWithoutLeavingOverridesBehind)
{
    const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    ASSERT_NE(wait, 0u);
    ASSERT_NE(arrow, 0u);
    EXPECT_NE(wait, arrow);
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 999, FALSE), 0u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
        QCoreApplication::processEvents();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, arrow));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(WinSetPointer(HWND_DESKTOP, arrow));
    EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, 0x77));
}

// Work that is over before the event loop runs again shows no pointer of its own.
TEST_F(CorePaintTest, AWaitPointerPutBackAtOnceIsNeverShown)
{
    const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    const HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, arrow));
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
