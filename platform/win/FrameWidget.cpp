/*
 * Paints and drives the Qt widget behind frames and dialogs: border and title bar for frames
 * inside another widget, Enter and Escape in dialogs, and moving or sizing by mouse or keyboard. A
 * mouse drag goes from press through move to release over dragEdges, dragStart and dragGeometry; a
 * keyboard move lasts from BeginKeyboardMove to EndKeyboardMove over keyboardMove and moveStart.
 * Both change the position through WinSetWindowPos, whose y counts up from the bottom of the
 * parent while Qt's counts down from the top.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Contrast.h"
#include "platform/win/Frame.h"
#include "platform/win/Painting.h"
#include "platform/win/WindowTree.h"

// A focused push button inside the dialog wins over the default one. The focus is asked of the
// whole top-level window, so for a page it can lie outside the page, which is why the ancestor
// test is needed. The result may be null.
QPushButton* ButtonForEnter(Window& dialog)
{
    QWidget* focus = dialog.widget ? dialog.widget->window()->focusWidget() : nullptr;
    if (auto* focused = qobject_cast<QPushButton*>(focus); focused && dialog.widget->isAncestorOf(focused))
        return focused;
    for (HWND child : dialog.children) {
        const Window* c = WindowFromHandle(child);
        // The low style bits hold the button's kind as a number, so they are masked and compared
        // as a whole.
        if (c && IsClass(*c, WC_BUTTON) && (c->style & BS_DEFAULT) && (c->style & BS_PRIMARYSTYLES) == BS_PUSHBUTTON)
            return qobject_cast<QPushButton*>(c->widget.data());
    }
    return nullptr;
}

namespace {

// Pixels moved for each arrow key; with Ctrl held the step is 1.
constexpr int KeyboardMoveStep = 8;

}  // namespace

FrameWidget::FrameWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (!isWindow()) {
        setAutoFillBackground(true);
        // Without tracking, Qt reports moves only while a button is down, and the cursor would not
        // change over the edges.
        setMouseTracking(true);
    }
}

void FrameWidget::paintEvent(QPaintEvent* event)
{
    Window* w = WindowFromWidget(this);
    if (!w || w->widget != this)
        return;
    const HWND hwnd = w->handle;
    PaintWindow(*w, *this, event->region());
    // Painting may have destroyed the window, so it is looked up again by the handle saved before.
    w = WindowFromHandle(hwnd);
    if (!w)
        return;
    // A dialog inside another window (a notebook page) draws only its title bar.
    if (isWindow() || (IsDialog(*w) && FrameTitleHeight(*w) == 0))
        return;
    const int border = FrameBorder(*w);
    const int title = FrameTitleHeight(*w);
    QPainter painter(this);
    if (border > 0) {
        painter.setPen(palette().color(QPalette::Dark));
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so it is
        // shrunk to keep the right and bottom lines inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (title > 0) {
        const QRect bar(border, border, width() - 2 * border, title);
        const bool active = isActiveWindow();
        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        // The style's highlight is a mid blue under white text (3.6:1); the
        // title is read from across the room, so it is darkened to 4.5:1.
        const QColor ink = palette().color(group, QPalette::HighlightedText);
        painter.fillRect(bar, LegibleBackground(palette().color(group, QPalette::Highlight), ink));
        painter.setPen(ink);
        // The title is the text of the title bar child, not of the frame; without that child the
        // bar is drawn empty.
        const Window* titleBar = WindowFromHandle(WinWindowFromID(hwnd, FID_TITLEBAR));
        const QString text = titleBar ? ShownText(*titleBar) : QString();
        painter.drawText(bar, Qt::AlignCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, bar.width() - 4));
    }
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // The window's procedure decides whether it goes.
    event->ignore();
    // Qt hides a widget whose close event is accepted; ignored, it stays up while the command is
    // handled.
    if (Window* w = WindowFromWidget(this); w && w->widget == this)
        SystemCommand(*w, SC_CLOSE);
}

void FrameWidget::keyPressEvent(QKeyEvent* event)
{
    Window* w = WindowFromWidget(this);
    // During a keyboard move every key ends here, so that none of them also works the dialog.
    if (keyboardMove && w) {
        SWP swp;
        WinQueryWindowPos(w->handle, &swp);
        const int step = (event->modifiers() & Qt::ControlModifier) ? 1 : KeyboardMoveStep;
        switch (event->key()) {
        case Qt::Key_Left:
            // The zeros for size and stacking are not read, as only SWP_MOVE is given.
            WinSetWindowPos(w->handle, 0, swp.x - step, swp.y, 0, 0, SWP_MOVE);
            return;
        case Qt::Key_Right:
            WinSetWindowPos(w->handle, 0, swp.x + step, swp.y, 0, 0, SWP_MOVE);
            return;
        case Qt::Key_Up:
            // Up adds to y because PM coordinates grow upwards.
            WinSetWindowPos(w->handle, 0, swp.x, swp.y + step, 0, 0, SWP_MOVE);
            return;
        case Qt::Key_Down:
            WinSetWindowPos(w->handle, 0, swp.x, swp.y - step, 0, 0, SWP_MOVE);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EndKeyboardMove(true);
            return;
        case Qt::Key_Escape:
            EndKeyboardMove(false);
            return;
        default:
            return;
        }
    }
    if (!w || w->widget != this || !IsDialog(*w) || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool page = !isWindow();
    switch (event->key()) {
    case Qt::Key_Escape:
        // A page passes Escape on to the dialog it sits in.
        if (page) {
            event->ignore();
            return;
        }
        WinSendMsg(w->handle, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no enabled button a top-level dialog swallows Enter, while a page ignores it so
        // that it reaches the outer dialog.
        if (QPushButton* button = ButtonForEnter(*w); button && button->isEnabled()) {
            button->click();
            return;
        }
        if (page)
            event->ignore();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

// Remembers the PM position for Escape and grabs the keyboard, so that the arrows come here and
// not to the control with the focus. A second call during a move does nothing, which keeps the
// first starting point.
void FrameWidget::BeginKeyboardMove()
{
    Window* w = WindowFromWidget(this);
    if (!w || keyboardMove)
        return;
    SWP swp;
    WinQueryWindowPos(w->handle, &swp);
    moveStart = QPoint(swp.x, swp.y);
    keyboardMove = true;
    grabKeyboard();
}

// Each step has already moved the window, so keeping the move needs no more work; otherwise the
// window goes back to moveStart. The keyboard is released even if the window is gone.
void FrameWidget::EndKeyboardMove(bool keep)
{
    keyboardMove = false;
    releaseKeyboard();
    if (!keep) {
        if (Window* w = WindowFromWidget(this))
            WinSetWindowPos(w->handle, 0, moveStart.x(), moveStart.y(), 0, 0, SWP_MOVE);
    }
}

// Gives the drag a press at this point would start: a set of edge bits, Title or None. Top-level
// widgets and dialogs give None.
int FrameWidget::EdgeAt(const QPoint& pos) const
{
    const Window* w = WindowFromWidget(this);
    if (!w || isWindow() || IsDialog(*w))
        return None;
    const int border = FrameBorder(*w);
    int edges = None;
    const auto* frame = dynamic_cast<const FrameData*>(w->extension.get());
    if (frame && (frame->flags & FCF_SIZEBORDER)) {
        // At least 4 pixels can be gripped, however thin the border. With a width of 200 and a
        // grip of 4, x from 0 to 3 is Left and from 196 to 199 is Right; a corner sets two bits.
        const int grip = std::max(border, 4);
        if (pos.x() < grip)
            edges |= Left;
        if (pos.x() >= width() - grip)
            edges |= Right;
        if (pos.y() < grip)
            edges |= Top;
        if (pos.y() >= height() - grip)
            edges |= Bottom;
    }
    // Tested last, so that the top edge of a sizeable frame sizes it and does not move it.
    if (edges == None && pos.y() < border + FrameTitleHeight(*w))
        edges = Title;
    return edges;
}

void FrameWidget::mousePressEvent(QMouseEvent* event)
{
    if (keyboardMove) {
        EndKeyboardMove(true);
        return;
    }
    Window* w = WindowFromWidget(this);
    dragEdges = event->button() == Qt::LeftButton ? EdgeAt(event->position().toPoint()) : None;
    if (dragEdges == None || !w) {
        QWidget::mousePressEvent(event);
        return;
    }
    WinSetWindowPos(w->handle, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    // Kept in global coordinates, because positions inside the widget shift as it moves under the
    // pointer.
    dragStart = event->globalPosition().toPoint();
    dragGeometry = geometry();
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event)
{
    Window* w = WindowFromWidget(this);
    if (dragEdges == None || !w || !parentWidget()) {
        const int edges = EdgeAt(event->position().toPoint());
        // One bit of each pair means a corner. Top left and bottom right make the comparison equal
        // and share one diagonal cursor; the other two corners take the other.
        if ((edges & (Left | Right)) && (edges & (Top | Bottom)))
            setCursor(((edges & Left) != 0) == ((edges & Top) != 0) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        else if (edges & (Left | Right))
            setCursor(Qt::SizeHorCursor);
        else if (edges & (Top | Bottom))
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Measured from the press and not from the last move, so that clamping on the way adds up no
    // error.
    const QPoint delta = event->globalPosition().toPoint() - dragStart;
    QRect g = dragGeometry;
    // A border of 4 and a title of 20 give 36. As QRect's right is left + width - 1, the smallest
    // width is then 37.
    const int minimum = 2 * FrameBorder(*w) + FrameTitleHeight(*w) + 8;
    // In a parent 800 wide, a frame 300 wide may have its left edge from 0 to 500. A frame larger
    // than its parent has negative room, which is raised to 0 to keep the clamp's bounds in order.
    if (dragEdges == Title) {
        // Moved within the parent, so that it cannot be lost outside it.
        const QSize room = parentWidget()->size() - dragGeometry.size();
        const QPoint wanted = dragGeometry.topLeft() + delta;
        g.moveTopLeft(QPoint(std::clamp(wanted.x(), 0, std::max(room.width(), 0)),
                             std::clamp(wanted.y(), 0, std::max(room.height(), 0))));
    } else {
        // Each edge is worked out from dragGeometry and stops short of the opposite edge, which
        // stays where it was.
        if (dragEdges & Left)
            g.setLeft(std::min(dragGeometry.left() + delta.x(), dragGeometry.right() - minimum));
        if (dragEdges & Right)
            g.setRight(std::max(dragGeometry.right() + delta.x(), dragGeometry.left() + minimum));
        if (dragEdges & Top)
            g.setTop(std::min(dragGeometry.top() + delta.y(), dragGeometry.bottom() - minimum));
        if (dragEdges & Bottom)
            g.setBottom(std::max(dragGeometry.bottom() + delta.y(), dragGeometry.top() + minimum));
    }
    const int parentHeight = parentWidget()->height();
    // Turns Qt's top edge into the PM bottom edge: in a parent 600 high, y 100 and height 200 give
    // 300.
    WinSetWindowPos(w->handle, 0, g.x(), parentHeight - g.y() - g.height(), g.width(), g.height(),
                    SWP_MOVE | SWP_SIZE);
}

void FrameWidget::mouseReleaseEvent(QMouseEvent* event)
{
    dragEdges = None;
    QWidget::mouseReleaseEvent(event);
}
