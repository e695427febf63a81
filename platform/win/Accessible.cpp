/*
 * Describes the windows to screen readers through Qt's accessibility interfaces. Factory gives
 * painted windows and frames their interfaces, which find their children through ReadChildren and
 * read names, words and flags from the Window at each query. AnnounceChangedSurfaces takes the
 * windows whose drawing changed, compares the new reading with the last one announced, and sends
 * Qt events for the difference; a live window also has a notification object, held by a status
 * line, that speaks the news. The WinSet functions at the end set the names and flags the
 * interfaces read.
 */
#include "platform/win/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QMenu>
#include <QPointer>
#include <cstring>
#include <map>

#include "platform/gpi/Surface.h"
#include "platform/text/Text.h"
#include "platform/win/Frame.h"
#include "platform/win/Window.h"
#include "platform/win/WindowWidget.h"

namespace {

// Gives a Window only to the very widget it belongs to; any other widget gets null and so has no
// words, no panel flag and no live flag.
const Window* OwnWindow(const QWidget* widget)
{
    const Window* w = WindowFromWidget(widget);
    return w && w->widget == widget ? w : nullptr;
}

bool IsPanel(const QWidget* widget)
{
    const Window* w = OwnWindow(widget);
    return w && w->accessiblePanel;
}

QString WordsOf(const QWidget* widget)
{
    const Window* w = OwnWindow(widget);
    return w && w->surface ? ReadDrawnTexts(w->surface->drawn) : QString();
}

// The widgets a screen reader finds inside `widget`: its own child widgets
// less its panels, then the panels of those children, which read as
// siblings of the window they are drawn in.
QList<QWidget*> ReadChildren(const QWidget* widget)
{
    // Leaves out helpers that are children in Qt's tree but no content of the window: separate
    // top-level windows, focus frames, menus and the rubber band.
    const auto shown = [](QObject* object) -> QWidget* {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QFocusFrame*>(child) || qobject_cast<QMenu*>(child)
            || child->objectName() == "qt_rubberband")
            return nullptr;
        return child;
    };
    QList<QWidget*> children, panels;
    for (QObject* object : widget->children()) {
        QWidget* child = shown(object);
        // A panel directly inside this widget is skipped because the list of the widget's parent
        // has it. FrameAccessible::parent follows the same rule, and the two must change together.
        if (!child || IsPanel(child))
            continue;
        children << child;
        for (QObject* inner : child->children())
            if (QWidget* panel = shown(inner); panel && IsPanel(panel))
                panels << panel;
    }
    // If the widget holds A and B, and A holds the panel P, the list is A, B, P.
    return children + panels;
}

// A live window's news is spoken through a notification that screen readers
// present when it shows, whatever has the focus. It sits in a status line
// (the window's last child), as a polite live region does, so that it is
// spoken without the words "notification" or "status bar".
class NewsAccessible : public QAccessibleInterface {
public:
    // One class plays both parts, told apart by the role: the status line has the notification as
    // its one child, and the notification carries the words.
    NewsAccessible(QWidget* window, QAccessible::Role role) : window_(window), role_(role) {}

    void Post(const QString& words) { words_ = words; }

    bool isValid() const override { return !window_.isNull(); }
    // No QObject stands behind this interface; PaintedWindowAccessible::indexOfChild relies on
    // that to tell it from a widget's.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return role_ == QAccessible::StatusBar ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && role_ == QAccessible::Notification ? words_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()) : QRect();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }

private:
    // Becomes null when the widget is destroyed, which makes isValid false while the interface
    // itself lives on.
    QPointer<QWidget> window_;
    QAccessible::Role role_;
    QString words_;
};

// The ids of a window's status line and notification, each 0 until Registered has made the object.
struct News {
    QAccessible::Id status = 0, notice = 0;
};

std::map<const QWidget*, News>& NewsOfWindows()
{
    static auto* news = new std::map<const QWidget*, News>;
    return *news;
}

// Finds or makes one of a window's two news objects; `which` picks the id to look in. Repeated
// calls give the same object while the widget lives, so callers may compare pointers.
NewsAccessible* Registered(QWidget* widget, QAccessible::Id News::*which, QAccessible::Role role)
{
    News& news = NewsOfWindows()[widget];
    // An entry stays in the map after its widget is gone. If a new widget gets the same address,
    // the old interface is no longer valid and a new one replaces it. The cast holds because only
    // ids of NewsAccessible objects are stored here.
    if (QAccessibleInterface* known = news.*which ? QAccessible::accessibleInterface(news.*which) : nullptr)
        if (known->isValid())
            return static_cast<NewsAccessible*>(known);
    auto* made = new NewsAccessible(widget, role);
    // Registering hands the object to Qt's cache, which owns it from then on.
    news.*which = QAccessible::registerAccessibleInterface(made);
    return made;
}

NewsAccessible* StatusOf(QWidget* widget)
{
    return Registered(widget, &News::status, QAccessible::StatusBar);
}

NewsAccessible* NoticeOf(QWidget* widget)
{
    return Registered(widget, &News::notice, QAccessible::Notification);
}

QAccessibleInterface* NewsAccessible::parent() const
{
    if (!window_)
        return nullptr;
    // The way up runs from the notification to the status line to the window's own interface. Each
    // step makes the missing object on demand.
    if (role_ == QAccessible::Notification)
        return StatusOf(window_.data());
    return QAccessible::queryAccessibleInterface(window_.data());
}

QAccessibleInterface* NewsAccessible::child(int index) const
{
    return window_ && role_ == QAccessible::StatusBar && index == 0 ? NoticeOf(window_.data()) : nullptr;
}

int NewsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The pointer comparison works because NoticeOf returns the registered object, not a new one.
    return window_ && role_ == QAccessible::StatusBar && child == NoticeOf(window_.data()) ? 0 : -1;
}

bool IsLive(const QWidget* widget)
{
    const Window* w = OwnWindow(widget);
    return w && w->accessibleLive;
}

// A window that shows what its procedure painted: its words are its text
// and, unless it was given a name, its name; its child windows (buttons)
// stay its children, a live window's status line the last of them.
class PaintedWindowAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PaintedWindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the text interface only through this cast. The static_cast is needed because,
        // with two base classes, the text part has an address of its own.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        // A named window reads as a paragraph: screen readers then speak
        // its words after its name, where a label's name hides its text.
        if (!widget()->accessibleName().isEmpty())
            return QAccessible::Paragraph;
        // Without words there is nothing to read, so the window is a plain client area.
        return Words().isEmpty() ? QAccessible::Client : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // A window named "Score" that shows "12 points" gives "Score" as its name and "12 points"
        // as its value. Unnamed, it gives the words for both.
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString words = Words();
            if (!words.isEmpty())
                return words;
            // The window text stands in only for a missing name, never for the value.
            if (t == QAccessible::Name)
                if (const Window* w = OwnWindow(widget()); w && !w->text.empty())
                    return FromProgramText(w->text.c_str());
        }
        return QAccessibleWidget::text(t);
    }

    // The status line of a live window comes after the widgets: with two child widgets the count
    // is 3 and its index is 2.
    int childCount() const override { return int(ReadChildren(widget()).size()) + (IsLive(widget()) ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        // The list is built anew on each call, so an index holds only until the child widgets
        // change.
        const QList<QWidget*> children = ReadChildren(widget());
        if (index >= 0 && index < children.size())
            return QAccessible::queryAccessibleInterface(children[index]);
        return index == children.size() && IsLive(widget()) ? StatusOf(widget()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const QList<QWidget*> children = ReadChildren(widget());
        // A child with an object is a widget and is looked up in the list; one without can only be
        // the status line.
        if (child->object())
            return int(children.indexOf(qobject_cast<QWidget*>(child->object())));
        return IsLive(widget()) && child == StatusOf(widget()) ? int(children.size()) : -1;
    }

    // The text interface: the words, read-only, without a caret or selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString words = Words();
        // The end offset is exclusive, and mid cuts one that lies past the text: from "Hello", 1
        // to 4 gives "ell" and 3 to 99 gives "lo".
        if (startOffset < 0 || endOffset < startOffset || startOffset > words.size())
            return QString();
        return words.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Words().size()); }
    // The reading is one line: it has no place on the screen to break it by.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        // Other boundaries, such as characters and words, are left to Qt's own search through the
        // text.
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        const QString words = Words();
        *startOffset = 0;
        *endOffset = int(words.size());
        return words;
    }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole reading.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    // Read from the surface on every call, so a query sees the current drawing even when nothing
    // has been announced.
    QString Words() const { return WordsOf(widget()); }
};

// Top-level dialogs read as dialogs and the main frame as a window; a
// dialog inside another window (a notebook page) is a pane named by its
// title, and so is a panel, which reads beside the window it is drawn in.
class FrameAccessible : public QAccessibleWidget {
public:
    // RoleOf is static because it runs before the base class is built. The role it gives is fixed
    // from then on.
    explicit FrameAccessible(FrameWidget* frame) : QAccessibleWidget(frame, RoleOf(*frame)) {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        const Window* w = OwnWindow(widget());
        // The mark of the mnemonic is not read out: "E~xit" becomes "Exit".
        return w ? FromProgramText(w->text.c_str()).remove('~') : text;
    }

    // Asked each time, since WinSetAccessiblePanel may set the flag after this interface was made.
    QAccessible::Role role() const override { return IsPanel(widget()) ? QAccessible::Pane : QAccessibleWidget::role(); }

    QAccessibleInterface* parent() const override
    {
        // A panel skips one level and names its grandparent, in whose list ReadChildren puts it.
        // Without a grandparent it keeps the usual parent.
        if (IsPanel(widget()) && widget()->parentWidget() && widget()->parentWidget()->parentWidget())
            return QAccessible::queryAccessibleInterface(widget()->parentWidget()->parentWidget());
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return int(ReadChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = ReadChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() ? int(ReadChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())))
                                        : -1;
    }

private:
    static QAccessible::Role RoleOf(const QWidget& widget)
    {
        const Window* w = OwnWindow(&widget);
        const bool dialog = w && IsDialog(*w);
        // A dialog is a Dialog at top level and a Pane inside another window; other frames are
        // Window and Client.
        if (widget.isWindow())
            return dialog ? QAccessible::Dialog : QAccessible::Window;
        return dialog ? QAccessible::Pane : QAccessible::Client;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<WindowWidget*>(object))
        return new PaintedWindowAccessible(widget);
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new FrameAccessible(frame);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

// What a reading adds to the one before it: the answer and explanation
// after the question; the whole reading when it starts anew.
QString News(const QString& old, const QString& words)
{
    // After "2 + 2?", the reading "2 + 2? Four" gives "Four"; a reading that does not begin with
    // the old one is news as a whole.
    if (!old.isEmpty() && words.startsWith(old))
        return words.mid(old.size()).trimmed();
    return words;
}

void Announce(QWidget& widget, const QString& news)
{
    NewsAccessible* notice = NoticeOf(&widget);
    // The words must be in place before the event, because a screen reader asks for the
    // notification's name when it shows.
    notice->Post(news);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    // A second call must not add the factory again.
    installed = true;
    QAccessible::installFactory(Factory);
}

void AnnounceChangedSurfaces()
{
    // Without a screen reader nobody listens: the words are then read only
    // when asked for.
    const bool listened = QAccessible::isActive();
    for (HWND hwnd : TakeChangedSurfaces()) {
        // The handle may no longer have a window by the time its change is handled.
        Window* w = WindowFromHandle(hwnd);
        if (!w || !w->surface)
            continue;
        DrawnTexts& drawn = w->surface->drawn;
        // Cleared ahead of the checks below, so also for hidden windows and when nobody listens.
        drawn.changed = false;
        // A hidden window tells nothing; it is read afresh once it shows.
        if (!listened || !w->widget || !w->widget->isVisible())
            continue;
        const QString words = ReadDrawnTexts(drawn);
        // A repaint that leaves the words as they were is not announced.
        if (words == drawn.announced)
            continue;
        // The old reading is kept before it is overwritten, since both the text event and News
        // compare the two.
        const QString old = drawn.announced;
        drawn.announced = words;
        QWidget& widget = *w->widget;
        // Only an unnamed window takes its name from its words, so only there does the name change
        // with them.
        if (widget.accessibleName().isEmpty()) {
            QAccessibleEvent named(&widget, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
        // Reported as the whole old text replaced by the whole new one, from offset 0.
        QAccessibleTextUpdateEvent updated(&widget, 0, old, words);
        QAccessible::updateAccessibility(&updated);
        if (const QString news = News(old, words); w->accessibleLive && !news.isEmpty())
            Announce(widget, news);
    }
}

LONG WinQuerySpokenQuestion(HWND hwnd, LONG cchBufferMax, PSZ pchBuffer)
{
    if (!pchBuffer || cchBufferMax <= 0)
        return 0;
    // Emptied first, so that the caller has a valid string even when there is no window or
    // surface.
    pchBuffer[0] = '\0';
    const Window* w = WindowFromHandle(hwnd);
    if (!w || !w->surface)
        return 0;
    QByteArray words = ReadDrawnQuestion(w->surface->drawn).toUtf8();
    if (words.size() >= cchBufferMax) {
        // Cut before a continuation byte, so that no character is left half.
        qsizetype end = cchBufferMax - 1;
        // With a buffer of 4, "éé" takes four bytes and does not fit beside the terminator. The
        // cut starts at 3, inside the second "é", and moves back to 2, leaving one whole "é".
        while (end > 0 && (static_cast<unsigned char>(words[end]) & 0xC0) == 0x80)
            end--;
        words.truncate(end);
    }
    // The extra byte is the terminator that QByteArray keeps after its data; the returned length
    // leaves it out.
    std::memcpy(pchBuffer, words.constData(), static_cast<size_t>(words.size()) + 1);
    return static_cast<LONG>(words.size());
}

BOOL WinSetAccessibleName(HWND hwnd, PCSZ pszName)
{
    Window* w = WindowFromHandle(hwnd);
    // A window without a widget and a null name are reported with the same error as a bad handle.
    if (!w || !w->widget || !pszName) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    w->widget->setAccessibleName(FromProgramText(pszName));
    return TRUE;
}

BOOL WinSetAccessibleDescription(HWND hwnd, PCSZ pszDescription)
{
    Window* w = WindowFromHandle(hwnd);
    if (!w || !w->widget || !pszDescription) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // Setting the description makes Qt send an update event. An empty handler swallows it, and the
    // previous handler must be put back right after, or later events would be lost as well.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    w->widget->setAccessibleDescription(FromProgramText(pszDescription));
    QAccessible::installUpdateHandler(previous);
    return TRUE;
}

BOOL WinSetAccessibleLive(HWND hwnd, BOOL fLive)
{
    Window* w = WindowFromHandle(hwnd);
    // No widget is needed here, since the flag is kept in the Window.
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    w->accessibleLive = fLive != FALSE;
    return TRUE;
}

BOOL WinSetAccessiblePanel(HWND hwnd, PCSZ pszName)
{
    Window* w = WindowFromHandle(hwnd);
    // A parent widget is required because a panel is listed beside the window that holds it.
    if (!w || !w->widget || !pszName || !w->widget->parentWidget()) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // From here on ReadChildren moves the window out of its parent's list, and a frame also
    // reports itself as a pane.
    w->accessiblePanel = true;
    w->widget->setAccessibleName(FromProgramText(pszName));
    return TRUE;
}
