/*
 * Presents the help panel to screen readers through Qt's accessibility interfaces. The factory
 * turns a PanelBrowser into a PanelAccessible, which reads the text, selection and links straight
 * from the browser and creates a LinkAccessible child per link on demand. Both depend on the
 * browser's generation number: PanelChanged() raises it with each new link list, so a link made
 * for an earlier panel can tell that its index no longer counts. InstallPanelAccessibility() has
 * to run before Qt is first asked for a browser's interface, which the PanelBrowser constructor
 * sees to.
 */
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTextCursor>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/help/PanelBrowser.h"

namespace help {

namespace {

// Screen rectangle of the character at a document offset, measured between the caret positions
// before and after it. The offset must lie within the document.
QRect CharacterRect(const PanelBrowser& browser, int offset)
{
    QTextCursor cursor(browser.document());
    cursor.setPosition(offset);
    const QRect left = browser.cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect right = browser.cursorRect(cursor);
    // When the next caret position is on a following line, its x lies left of this character, so
    // the maximum keeps the rectangle from turning inside out. With carets at x 300 and then 4,
    // the right edge stays at the first caret's own right edge.
    const QRect local(left.topLeft(), QPoint(std::max(left.right(), right.left()), left.bottom()));
    // cursorRect() answers in viewport coordinates, while accessibility clients expect screen
    // coordinates.
    return QRect(browser.viewport()->mapToGlobal(local.topLeft()), local.size());
}

// One link of the panel: its text names it, its target says where it
// leads, pressing it follows it, and it is focused while Tab has selected it.
class LinkAccessible : public QAccessibleInterface,
                       public QAccessibleHyperlinkInterface,
                       public QAccessibleActionInterface {
public:
    // Remembers the generation current at creation; isValid() compares against it from then on.
    LinkAccessible(PanelBrowser* browser, size_t index)
        : browser_(browser), index_(index), generation_(browser->Generation())
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The explicit casts matter: the result travels as void*, and with several base classes
        // each interface sits at its own address within the object.
        if (type == QAccessible::HyperlinkInterface)
            return static_cast<QAccessibleHyperlinkInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isValid() const override
    {
        // The order counts: the QPointer is null once the browser is destroyed, and the index
        // means something only within the generation it was taken from. Methods that use Link()
        // check this first.
        return browser_ && browser_->Generation() == generation_ && index_ < browser_->Links().size();
    }
    // A link has no QObject behind it; it is only a range in the browser's text.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return browser_ ? browser_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(browser_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return Link().text;
        if (t == QAccessible::Value)
            return Link().target.toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // An index kept from an earlier panel could lie beyond the current list or name a
        // different link, hence the check before any access.
        if (!isValid())
            return QRect();
        // Starts from a null rectangle, which united() ignores, and grows by one character at a
        // time. A link wrapped over two lines yields one box around both parts.
        QRect united;
        for (int offset = Link().start; offset < Link().end; offset++)
            united = united.united(CharacterRect(*browser_, offset));
        return united;
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.linked = true;
        // Focus is derived rather than stored: the link counts as focused when the selection
        // covers exactly its range, which is what SelectLink() sets up.
        const QTextCursor cursor = browser_->textCursor();
        // Focused within its window: the window itself may not be the active one.
        state.focused = browser_->window()->focusWidget() == browser_ && cursor.selectionStart() == Link().start &&
                        cursor.selectionEnd() == Link().end;
        state.invisible = !browser_->isVisible();
        return state;
    }

    QString anchor() const override { return text(QAccessible::Name); }
    QString anchorTarget() const override { return text(QAccessible::Value); }
    int startIndex() const override { return isValid() ? Link().start : -1; }
    int endIndex() const override { return isValid() ? Link().end : -1; }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override
    {
        if (!isValid())
            return;
        // A copy, not a reference: a receiver of anchorClicked may show another panel, and
        // PanelChanged() then clears the vector that Link() points into.
        const PanelLink link = Link();
        if (name == pressAction())
            emit browser_->anchorClicked(link.target);
        else if (name == setFocusAction())
            browser_->SelectLink(link);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Unchecked access; callers establish isValid() beforehand.
    const PanelLink& Link() const { return browser_->Links()[index_]; }

    // Clients may hold on to this interface longer than the widget lives, so the pointer must
    // notice the widget's destruction.
    QPointer<PanelBrowser> browser_;
    size_t index_;
    int generation_;
};

// The panel's text, read only, with its links as its children and as the
// hyperlinks of its text.
class PanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelAccessible(PanelBrowser* browser) : QAccessibleWidget(browser, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        // Keeps the widget's general state, such as focus and visibility, and adds only what is
        // particular to read-only text.
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    int childCount() const override { return int(Browser().Links().size()); }
    // Returns the same interface for the same link as long as Qt's cache holds it, which lets
    // indexOfChild() compare pointers. An index out of range gives null.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || size_t(index) >= Browser().Links().size())
            return nullptr;
        // The generation belongs to the key, since index 0 of the next panel is a different link
        // from index 0 of this one.
        const std::pair<int, int> key(Browser().Generation(), index);
        // An id found in the map may have left Qt's cache since; the lookup then gives null and a
        // fresh interface replaces the entry.
        if (const auto found = links_.find(key); found != links_.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second))
                return known;
        QAccessibleInterface* link = new LinkAccessible(&Browser(), size_t(index));
        // Registration hands ownership to Qt's cache, so only the id is kept here.
        links_[key] = QAccessible::registerAccessibleInterface(link);
        return link;
    }
    // Compares against the current panel's children, so a link from an earlier panel gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); i++)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        for (int i = 0; i < childCount(); i++)
            if (child(i)->state().focused)
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); i++)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

    // The text holds at most one selection, numbered 0. Any other number, or no selection, reports
    // the empty range 0 to 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = Browser().textCursor();
        const bool has = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = has ? cursor.selectionStart() : 0;
        *endOffset = has ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Browser().textCursor().hasSelection() ? 1 : 0; }
    // Replaces the present selection, because the browser's cursor carries just one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = Browser().textCursor();
        cursor.clearSelection();
        Browser().setTextCursor(cursor);
    }
    // The start becomes the anchor and the end the caret position. Both are clamped because
    // QTextCursor refuses positions outside the document.
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor(Browser().document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Browser().setTextCursor(cursor);
    }
    int cursorPosition() const override { return Browser().textCursor().position(); }
    // Equal ends leave an empty selection, that is, a bare caret.
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Plain();
        // The start is clamped first because it is the lower bound for the end. With 10
        // characters, (4, -1) gives offsets 4 to 10, and (8, 3) gives 8 to 8, an empty string.
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Plain().size()); }
    QRect characterRect(int offset) const override { return CharacterRect(Browser(), Clamped(offset)); }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point arrives in screen coordinates. cursorForPosition() would pick the nearest
        // character even for a point outside, so the viewport is tested first and -1 returned.
        const QPoint local = Browser().viewport()->mapFromGlobal(point);
        return Browser().viewport()->rect().contains(local) ? Browser().cursorForPosition(local).position() : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // ensureCursorVisible() scrolls to the text cursor, so the substring is selected first;
        // this replaces the earlier selection.
        setSelection(0, startIndex, endIndex);
        Browser().ensureCursorVisible();
    }
    // One run without attributes over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    using QAccessibleWidget::text;

private:
    // The cast holds because Factory() creates this object for a PanelBrowser only.
    PanelBrowser& Browser() const { return *static_cast<PanelBrowser*>(widget()); }
    QString Plain() const { return Browser().document()->toPlainText(); }
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // Qt's cache owns the links' interfaces; those of an earlier panel stay
    // there, invalid.
    mutable std::map<std::pair<int, int>, QAccessible::Id> links_;
};

// Decides by dynamic_cast, not by the class name passed in: PanelBrowser has no meta-object of its
// own, so Qt names it by its base class. Null leaves other objects to Qt's remaining factories.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* browser = dynamic_cast<PanelBrowser*>(object))
        return new PanelAccessible(browser);
    return nullptr;
}

}  // namespace

void InstallPanelAccessibility()
{
    // Each PanelBrowser constructor calls this, and the flag keeps the factory from being
    // registered again. It has no lock, which suffices as widgets are created on the GUI thread.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace help
