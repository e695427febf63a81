#include <QBackingStore>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/win/Painting.h"
#include "platform/win/Accessible.h"
#include "platform/gpi/Surface.h"
#include "platform/pmwin.h"

namespace {

struct PaintRecord {
    HPS hps;
    HWND hwnd;
    bool cached;
};

// Presentation spaces handed out by WinBeginPaint and WinGetPS.
std::vector<PaintRecord>& Records()
{
    static auto* records = new std::vector<PaintRecord>;
    return *records;
}

// The toolkit paints a widget's children after the widget itself, in the
// same pass. An image that changes while an ancestor of its window is being
// painted (the main window draws the teacher's) is therefore shown by that
// pass; a paint asked for then would be a second pass, and a second copy of
// the whole window to the screen. Such requests wait until the pass is over,
// and only the widgets it did not paint whole are asked again.
struct HeldUpdates {
    std::vector<QWidget*> painting;  // widgets in their paint event, outermost first
    std::vector<QPointer<QWidget>> held;
    bool askLater = false;
    int pictures = 0;  // pictures of widgets being taken
};

HeldUpdates& Held()
{
    static auto* held = new HeldUpdates;
    return *held;
}

bool AncestorBeingPainted(const QWidget& widget)
{
    const auto& painting = Held().painting;
    return std::any_of(painting.begin(), painting.end(), [&](const QWidget* p) { return p->isAncestorOf(&widget); });
}

void AskHeldAgain()
{
    HeldUpdates& held = Held();
    held.askLater = false;
    const std::vector<QPointer<QWidget>> widgets = std::move(held.held);
    held.held.clear();
    for (const QPointer<QWidget>& widget : widgets) {
        if (widget)
            widget->update();
    }
}

void RequestUpdate(QWidget& widget)
{
    if (!AncestorBeingPainted(widget)) {
        widget.update();
        return;
    }
    HeldUpdates& held = Held();
    if (std::find(held.held.begin(), held.held.end(), &widget) == held.held.end())
        held.held.emplace_back(&widget);
    if (!held.askLater) {
        held.askLater = true;
        QTimer::singleShot(0, [] { AskHeldAgain(); });
    }
}

// The windows whose widgets are in their paint events drawing straight onto
// the screen, innermost last, with their painters.
struct DirectPaint {
    HWND hwnd;
    QPainter* painter;
};

std::vector<DirectPaint>& DirectPaints()
{
    static auto* paints = new std::vector<DirectPaint>;
    return *paints;
}

QPainter* DirectPainterOf(const Window& w)
{
    const auto& paints = DirectPaints();
    const auto found =
        std::find_if(paints.rbegin(), paints.rend(), [&](const DirectPaint& p) { return p.hwnd == w.handle; });
    return found == paints.rend() ? nullptr : found->painter;
}

qreal PixelRatio(const Window& w)
{
    return w.widget ? w.widget->devicePixelRatioF() : 1.0;
}

void Invalidate(Window& w, bool includeChildren)
{
    w.invalid = true;
    if (w.widget)
        RequestUpdate(*w.widget);
    if (!includeChildren)
        return;
    for (HWND child : w.children) {
        if (Window* c = WindowFromHandle(child))
            Invalidate(*c, true);
    }
}

// Copies what the window shows from the toolkit's buffer of the screen
// onto its new image; false when the window is hidden or no buffer is an
// image to copy from.
bool CopyFromScreen(Window& w)
{
    QWidget* widget = w.widget;
    if (!widget || !widget->isVisible())
        return false;
    QBackingStore* store = widget->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto& screen = *static_cast<const QImage*>(device);
    const qreal ratio = widget->devicePixelRatioF();
    const QPointF at = QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) * ratio;
    const QSizeF size = QSizeF(widget->size()) * ratio;
    QPainter painter(&w.surface->image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(widget->size())), screen, QRectF(at, size));
    return true;
}

// What the window showed goes under what is drawn on its new image. When it
// cannot be copied, the window's own paint is asked for again; a window that
// never painted is invalid already.
void StartKeepingImage(Window& w)
{
    if (w.surface->onScreen && !CopyFromScreen(w))
        Invalidate(w, false);
}

}  // namespace

PaintPass::PaintPass(QWidget& widget, const QRegion& region)
{
    HeldUpdates& held = Held();
    // This paint shows the widget's image as it is now, unless it paints a
    // picture of the widget, which never reaches the screen.
    if (held.pictures == 0 && region.contains(widget.rect()))
        held.held.erase(std::remove(held.held.begin(), held.held.end(), &widget), held.held.end());
    held.painting.push_back(&widget);
}

PaintPass::~PaintPass()
{
    Held().painting.pop_back();
}

PictureOfWidgets::PictureOfWidgets()
{
    Held().pictures++;
}

PictureOfWidgets::~PictureOfWidgets()
{
    Held().pictures--;
}

Surface& SurfaceOf(Window& w)
{
    if (!w.surface) {
        w.surface = std::make_unique<Surface>();
        w.surface->window = w.handle;
        w.surface->keepsImage = false;
        const HWND hwnd = w.handle;
        // During its own paint the window copies the image right after.
        w.surface->changed = [hwnd] {
            Window* window = WindowFromHandle(hwnd);
            if (window && window->widget && !window->inPaint)
                RequestUpdate(*window->widget);
        };
        w.surface->imageMade = [hwnd] {
            if (Window* window = WindowFromHandle(hwnd))
                StartKeepingImage(*window);
        };
        w.surface->Resize(w.cx, w.cy, PixelRatio(w));
        if (QPainter* painter = DirectPainterOf(w))
            w.surface->DrawOnto(*painter);
    }
    return *w.surface;
}

void InvalidateWindow(Window& w, bool includeChildren)
{
    Invalidate(w, includeChildren);
}

void ValidateWindow(Window& w)
{
    w.invalid = false;
}

void WindowResized(Window& w)
{
    if (w.surface)
        w.surface->Resize(w.cx, w.cy, PixelRatio(w));
    Invalidate(w, false);
}

void DeliverPaint(Window& w)
{
    if (!w.invalid || w.inPaint)
        return;
    const HWND hwnd = w.handle;
    w.inPaint = true;
    WinSendMsg(hwnd, WM_PAINT, nullptr, nullptr);
    if (Window* painted = WindowFromHandle(hwnd)) {
        painted->inPaint = false;
        // A procedure that neither painted nor validated is not asked again.
        painted->invalid = false;
    }
}

namespace {

void BlitSurface(const Surface& surface, QWidget& widget)
{
    if (surface.image.isNull())
        return;
    QPainter painter(&widget);
    // A surface is opaque from the moment it is made (filled white), so a
    // copy gives what blending it would, without the blend.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), surface.image);
}

// The window procedure draws onto the toolkit's own buffer of the screen:
// nothing is kept from one paint to the next, so every paint event asks it.
void PaintDirectly(Window& w, QWidget& widget, const QRegion& region)
{
    QPainter painter(&widget);
    // As a fresh painter on an image starts, and smoothed as on an image.
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    painter.setFont(QFont());
    painter.setBackground(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const HWND hwnd = w.handle;
    DirectPaints().push_back({hwnd, &painter});
    if (w.surface)
        w.surface->DrawOnto(painter);
    w.invalid = true;
    DeliverPaint(w);
    DirectPaints().pop_back();
    if (Window* painted = WindowFromHandle(hwnd); painted && painted->surface) {
        painted->surface->painter = nullptr;
        // A picture of the widget is no paint of the screen.
        if (Held().pictures == 0 && region.contains(widget.rect()))
            painted->surface->onScreen = true;
    }
}

}  // namespace

void PaintWindow(Window& w, QWidget& widget, const QRegion& region)
{
    const PaintPass pass(widget, region);
    if (!w.surface || !w.surface->keepsImage) {
        PaintDirectly(w, widget, region);
        return;
    }
    const HWND hwnd = w.handle;
    DeliverPaint(w);
    if (Window* painted = WindowFromHandle(hwnd); painted && painted->surface)
        BlitSurface(*painted->surface, widget);
}

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    const bool cached = hps == 0;
    if (cached)
        hps = CreateCachedPS(&SurfaceOf(*w));
    if (!hps)
        return 0;
    if (prclPaint)
        *prclPaint = {0, 0, w->cx, w->cy};
    Records().push_back({hps, hwnd, cached});
    return hps;
}

BOOL WinEndPaint(HPS hps)
{
    auto& records = Records();
    const auto it = std::find_if(records.rbegin(), records.rend(), [&](const PaintRecord& r) { return r.hps == hps; });
    if (it == records.rend()) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    const PaintRecord record = *it;
    records.erase(std::next(it).base());
    if (Window* w = WindowFromHandle(record.hwnd))
        ValidateWindow(*w);
    if (record.cached)
        ReleaseCachedPS(hps);
    AnnounceChangedSurfaces();
    return TRUE;
}

BOOL WinInvalidateRect(HWND hwnd, const RECTL*, BOOL fIncludeChildren)
{
    if (hwnd == HWND_DESKTOP)
        return TRUE;
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    Invalidate(*w, fIncludeChildren != FALSE);
    return TRUE;
}

HPS WinGetPS(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    const HPS hps = CreateCachedPS(&SurfaceOf(*w));
    if (hps)
        Records().push_back({hps, 0, true});
    return hps;
}

BOOL WinReleasePS(HPS hps)
{
    auto& records = Records();
    const auto it = std::find_if(records.begin(), records.end(),
                                 [&](const PaintRecord& r) { return r.hps == hps && r.hwnd == 0; });
    if (it == records.end()) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    records.erase(it);
    ReleaseCachedPS(hps);
    return TRUE;
}

HDC WinOpenWindowDC(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    if (!w->windowDC)
        w->windowDC = CreateSurfaceDC(&SurfaceOf(*w));
    return w->windowDC;
}
