/*
 * Gives screen readers an interface for every tab of a painted notebook, though no tab has a
 * widget of its own. Qt calls the factory for a NotebookWidget and gets the tab list; the list
 * works out its tabs from the model on each call and makes a tab's interface when it is first
 * asked for. A tab holds a page id and a guarded widget pointer, so its name, place and state are
 * read afresh each time. Pressing a tab goes out through the widget's turnRequested, and once the
 * model has its new top page AnnouncePageTurn reports the selected tabs.
 */
#include "platform/notebook/NotebookAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/gpi/SpokenText.h"
#include "platform/notebook/NotebookWidget.h"
#include "platform/text/Text.h"

namespace {

// Names a tab by page id, not by index, because indexes shift when pages are inserted or deleted.
// The flag keeps a page's major tab apart from its minor one.
struct TabKey {
    ULONG page = 0;
    bool major = false;
    // Serves the map of known tabs; the order in which tabs are read out comes from TabsOf.
    bool operator<(const TabKey& other) const { return std::pair(page, major) < std::pair(other.page, other.major); }
};

// The tabs in the order screen readers walk them: major tabs top first,
// then the minor tabs of the top page's major tab, left first.
std::vector<TabKey> TabsOf(const NotebookWidget& widget)
{
    const NotebookModel& model = widget.Model();
    std::vector<TabKey> tabs;
    for (int index : model.MajorTabs())
        tabs.push_back({model.Pages()[size_t(index)].id, true});
    const int top = model.IndexOf(model.Top());
    if (top >= 0)
        for (int index : model.MinorTabsOf(top))
            tabs.push_back({model.Pages()[size_t(index)].id, false});
    return tabs;
}

// Whether the tab is the one of its kind that holds the top page.
bool HoldsTop(const NotebookModel& model, const TabKey& tab)
{
    const int top = model.IndexOf(model.Top());
    if (top < 0)
        return false;
    const std::vector<int> tabs = tab.major ? model.MajorTabs() : model.MinorTabsOf(top);
    // Takes the last tab that starts at or before the top page, so the list must be in page order.
    // With tabs at indexes 0, 3 and 7 and the top page at 5, holder goes 0, then 3, and 7 is
    // passed over. It stays -1, and no tab counts, when the top page comes before the first tab.
    int holder = -1;
    for (int index : tabs)
        if (index <= top)
            holder = index;
    return holder >= 0 && model.Pages()[size_t(holder)].id == tab.page;
}

class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(NotebookWidget* widget, TabKey key) : widget_(widget), key_(key) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the result is a void pointer: the action base lies at another
        // address than the object's first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return widget_ && widget_->Model().Find(key_.page); }
    // With no QObject behind it, a tab is known to Qt by the id it gets on registration in
    // NotebookAccessible::Tab.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const BookPage* page = widget_ ? widget_->Model().Find(key_.page) : nullptr;
        if (!page)
            return QString();
        // A name set with BKM_SETTABNAME wins over the painted text and is given as it stands.
        if (t == QAccessible::Name && !page->tabName.empty())
            return FromProgramText(page->tabName.c_str());
        // The painted text loses each '~' first, so "~General" is read as "General".
        if (t == QAccessible::Name)
            return SymbolsAsWords(FromProgramText(page->tabText.c_str()).remove('~'));
        if (t == QAccessible::Description)
            return FromProgramText(page->statusText.c_str());
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!widget_)
            return QRect();
        // Screen readers expect screen coordinates, hence the mapping. A tab the layout leaves out
        // gets an empty rectangle, which state() reports as offscreen.
        const NotebookLayout layout = widget_->Layout(widget_->size());
        const auto& shown = key_.major ? layout.majorTabs : layout.minorTabs;
        const int index = widget_->Model().IndexOf(key_.page);
        for (const NotebookTab& tab : shown)
            if (tab.index == index)
                return QRect(widget_->mapToGlobal(tab.rect.topLeft()), tab.rect.size());
        return QRect();
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!widget_)
            return state;
        state.selectable = true;
        state.selected = HoldsTop(widget_->Model(), key_);
        state.invisible = !widget_->isVisible();
        state.offscreen = rect().isEmpty();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Passes true, so the owner hears of a turn made by a tab. Pressing the tab of the page
        // already on top does nothing and sends no notification.
        if (name == pressAction() && widget_ && widget_->turnRequested && key_.page != widget_->Model().Top())
            widget_->turnRequested(key_.page, true);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the widget is deleted, since Qt's cache may keep this object longer than
    // that.
    QPointer<NotebookWidget> widget_;
    TabKey key_;
};

class NotebookAccessible : public QAccessibleWidget {
public:
    explicit NotebookAccessible(NotebookWidget* widget) : QAccessibleWidget(widget, QAccessible::PageTabList) {}

    // Tabs come first and the widget's own children after them; child() and indexOfChild() must
    // keep the same offset. With 5 tabs, index 5 is the first child widget.
    int childCount() const override { return int(TabsOf(Book()).size()) + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<TabKey> keys = TabsOf(Book());
        if (index < 0)
            return nullptr;
        if (size_t(index) < keys.size())
            return Tab(keys[size_t(index)]);
        return QAccessibleWidget::child(index - int(keys.size()));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<TabKey> keys = TabsOf(Book());
        // Looks through the tabs already made and makes none: an interface never handed out cannot
        // be the one asked about.
        for (size_t i = 0; i < keys.size(); i++)
            if (const auto found = tabs_.find(keys[i]);
                found != tabs_.end() && QAccessible::accessibleInterface(found->second) == child)
                return int(i);
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : widgetIndex + int(keys.size());
    }

    // The selected tabs of the top page: its major tab, then its minor tab.
    std::vector<QAccessibleInterface*> SelectedTabs() const
    {
        std::vector<QAccessibleInterface*> selected;
        for (const TabKey& key : TabsOf(Book()))
            if (HoldsTop(Book().Model(), key))
                selected.push_back(Tab(key));
        return selected;
    }

private:
    NotebookWidget& Book() const { return *static_cast<NotebookWidget*>(widget()); }

    // Returns the same interface for the same tab as long as Qt still has it. The map holds ids
    // instead of pointers, so one that Qt has dropped is noticed, and a new one is registered
    // under the same key.
    QAccessibleInterface* Tab(const TabKey& key) const
    {
        if (const auto found = tabs_.find(key); found != tabs_.end())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second))
                return known;
        QAccessibleInterface* tab = new TabAccessible(&Book(), key);
        tabs_[key] = QAccessible::registerAccessibleInterface(tab);
        return tab;
    }

    // Qt's cache owns the tabs' interfaces; a tab of a deleted page or
    // notebook stays there, invalid.
    mutable std::map<TabKey, QAccessible::Id> tabs_;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* widget = qobject_cast<NotebookWidget*>(object))
        return new NotebookAccessible(widget);
    // Null lets Qt go on to its other factories.
    return nullptr;
}

}  // namespace

void InstallNotebookAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void AnnouncePageTurn(NotebookWidget& widget)
{
    if (!QAccessible::isActive())
        return;
    // The cast relies on Factory being what answers for a NotebookWidget.
    auto* book = static_cast<NotebookAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (!book)
        return;
    for (QAccessibleInterface* tab : book->SelectedTabs()) {
        QAccessible::State selected;
        // In this event a set flag means that the flag has changed; its new value is read from the
        // tab's own state().
        selected.selected = true;
        QAccessibleStateChangeEvent changed(tab, selected);
        QAccessible::updateAccessibility(&changed);
        QAccessibleEvent selection(tab, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
}
