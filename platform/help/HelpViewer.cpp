/*
 * Shows a help library in a window of its own, with contents, index and search tabs on the left
 * and the chosen panel's text on the right. A choice in a list or a link in the text leads to
 * ShowPanel, which records the panel being left, has Display render the new one and has Present
 * bring the window forward. Back takes ids from that same history and calls Display directly, so
 * going back records nothing. The index and search pages must be built by their Ensure functions
 * before their widgets are touched, which is why the functions that read or fill them call these
 * first.
 */
#include "platform/help/HelpViewer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/help/Collation.h"
#include "platform/help/PanelBrowser.h"
#include "platform/help/format/HelpMarkup.h"

namespace help {

namespace {

// The item data role under which the contents, index and result items carry their panel id, so one
// way of opening serves them whatever text they show.
constexpr int PanelRole = Qt::UserRole;

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The current row comes before the first one, so Enter in a filter box opens the row picked with
// the arrow keys. Null means that the list is empty or wholly filtered out.
QListWidgetItem* FirstVisible(QListWidget* list)
{
    if (list->currentItem() && !list->currentItem()->isHidden())
        return list->currentItem();
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            return list->item(i);
    }
    return nullptr;
}

}  // namespace

Viewer::Viewer(Library library, const QString& title) : QWidget(nullptr, Qt::Window), library_(std::move(library))
{
    setObjectName("HelpViewer");
    setWindowTitle(title);
    // Leaves this window out when Qt decides whether the last window has closed, so open help
    // doesn't keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(800, 560);

    back_ = new QPushButton(tr("&Back"));
    back_->setEnabled(false);
    back_->setToolTip(tr("Back to the panel before (Alt+Left)"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addStretch(1);

    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    // Long titles scroll sideways rather than being cut.
    contents_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would tie the only column to the pane's width, and long titles
    // could not scroll.
    contents_->header()->setStretchLastSection(false);
    contents_->setObjectName("HelpContents");
    contents_->setAccessibleName(tr("Contents"));

    // The index and search pages are built when first turned to: their
    // filter boxes look up a clear-button icon in every icon theme, which
    // would otherwise cost every start of the program.
    indexPage_ = new QWidget;
    searchPage_ = new QWidget;

    tabs_ = new QTabWidget;
    tabs_->addTab(contents_, tr("&Contents"));
    tabs_->addTab(indexPage_, tr("&Index"));
    tabs_->addTab(searchPage_, tr("&Search"));

    text_ = new PanelBrowser;
    text_->setObjectName("HelpText");
    // With its own link handling off, the browser reports a click through anchorClicked and
    // doesn't try to load the address as a document; FollowLink then decides.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    text_->setAccessibleName(tr("Help panel"));

    splitter_ = new QSplitter;
    splitter_->addWidget(tabs_);
    splitter_->addWidget(text_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 3);
    splitter_->setSizes({260, 500});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter_, 1);

    BuildContents();

    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
    // One mouse action can send both itemActivated and itemClicked. The second call finds its
    // panel already current, so the history gets no double entry.
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        ShowPanel(item->data(0, PanelRole).toUInt());
    });
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        ShowPanel(item->data(0, PanelRole).toUInt());
    });
    // A page turned to from the keyboard (Alt+I, Alt+S) takes the typing at
    // once in its box, as ShowTab gives it. A page built just now shows its
    // box only once the event loop runs, so the focus follows then.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // Focus on the tab bar marks a turn made there by the user. On other turns, such as
        // ShowTab's, the focus is left to the caller.
        const bool fromTabs = tabs_->tabBar()->hasFocus();
        QLineEdit* box = nullptr;
        if (tab == static_cast<int>(Tab::Index)) {
            EnsureIndexPage();
            box = indexFilter_;
        } else if (tab == static_cast<int>(Tab::Search)) {
            EnsureSearchPage();
            box = searchText_;
        }
        if (box && fromTabs)
            QTimer::singleShot(0, box, [box] { box->setFocus(Qt::TabFocusReason); });
    });

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape only hides the window, so the history, the filters and the current panel are still
    // there at the next request.
    connect(close, &QShortcut::activated, this, &QWidget::hide);
    auto* usingHelp = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(usingHelp, &QShortcut::activated, this, [this] { ShowPanel(library_.usingHelpPanel); });
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(back, &QShortcut::activated, this, [this] { Back(); });
}

// Up and Down in a filter box move through the list below it, so the
// keyboard never has to leave the box.
bool Viewer::eventFilter(QObject* watched, QEvent* event)
{
    QListWidget* list = watched == indexFilter_ ? index_ : watched == searchText_ ? results_ : nullptr;
    if (list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            int row = list->currentRow();
            const int step = key == Qt::Key_Down ? 1 : -1;
            // Steps over rows the filter has hidden: with rows 1 and 2 hidden, Down from row 0
            // tries 1 and 2 and stops at 3. At either end nothing is found and the row stays. With
            // no current row (-1), Down starts at row 0 and Up does nothing.
            for (int next = row + step; next >= 0 && next < list->count(); next += step) {
                if (!list->item(next)->isHidden()) {
                    row = next;
                    break;
                }
            }
            if (row >= 0)
                list->setCurrentRow(row);
            // The key is consumed even when the row couldn't move, so the edit box never acts on
            // it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// index_ doubles as the sign that the page is built, so repeated calls cost nothing and the
// signals are connected once.
void Viewer::EnsureIndexPage()
{
    if (index_)
        return;
    indexFilter_ = new QLineEdit;
    indexFilter_->setObjectName("HelpIndexFilter");
    indexFilter_->setAccessibleName(tr("Find in the index"));
    indexFilter_->setPlaceholderText(tr("Type a word to find"));
    indexFilter_->setClearButtonEnabled(true);
    index_ = new QListWidget;
    index_->setObjectName("HelpIndex");
    index_->setAccessibleName(tr("Index"));
    auto* indexLayout = new QVBoxLayout(indexPage_);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index_);
    // Fills index_ directly, so the list must exist by now; the filter is connected only
    // afterwards.
    BuildIndex();
    connect(indexFilter_, &QLineEdit::textChanged, this, [this](const QString& t) { FilterIndex(t); });
    connect(indexFilter_, &QLineEdit::returnPressed, this, [this] { OpenFirstIndexEntry(); });
    connect(index_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenItem(item); });
    indexFilter_->installEventFilter(this);
}

// Works like EnsureIndexPage, with results_ as the sign. The list starts empty and is filled by
// Search as the text changes.
void Viewer::EnsureSearchPage()
{
    if (results_)
        return;
    searchText_ = new QLineEdit;
    searchText_->setObjectName("HelpSearchText");
    searchText_->setAccessibleName(tr("Search for"));
    searchText_->setPlaceholderText(tr("Words to search for"));
    searchText_->setClearButtonEnabled(true);
    results_ = new QListWidget;
    results_->setObjectName("HelpSearchResults");
    results_->setAccessibleName(tr("Search results"));
    auto* searchLayout = new QVBoxLayout(searchPage_);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    searchLayout->addWidget(searchText_);
    searchLayout->addWidget(results_);
    connect(searchText_, &QLineEdit::textChanged, this, [this](const QString& t) { Search(t); });
    connect(searchText_, &QLineEdit::returnPressed, this, [this] { OpenFirstSearchResult(); });
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenItem(item); });
    searchText_->installEventFilter(this);
}

// Gives an empty title for an id the library doesn't have. The markup converters call it to name
// the panels that links lead to.
std::string Viewer::TitleOf(uint16_t id) const
{
    const Panel* panel = library_.Find(id);
    return panel ? panel->title : std::string();
}

// Turns the flat list of panels into a tree, with `parents` holding the open branch from the top
// level down. For levels 1, 2, 2, 1 the depths are 0, 1, 1, 0: the second and third panels become
// children of the first, and the fourth starts a new branch.
void Viewer::BuildContents()
{
    std::vector<QTreeWidgetItem*> parents;
    for (const Panel& panel : library_.panels) {
        auto* item = new QTreeWidgetItem(QStringList(Utf8(panel.title)));
        item->setData(0, PanelRole, panel.id);
        // The library guarantees each level is at most one below the one before.
        const size_t depth = std::min<size_t>(panel.level - 1, parents.size());
        // Cutting the branch to the new item's depth leaves its parent last, or nothing for a
        // top-level panel.
        parents.resize(depth);
        if (parents.empty())
            contents_->addTopLevelItem(item);
        else
            parents.back()->addChild(item);
        parents.push_back(item);
    }
    // Opens the top-level items only, so two levels show at first.
    contents_->expandToDepth(0);
}

// Lists each panel under its title and under each keyword that differs from the title by more than
// case, so one panel may have several rows.
void Viewer::BuildIndex()
{
    struct Entry {
        QString text;
        uint32_t id;
    };
    std::vector<Entry> entries;
    for (const Panel& panel : library_.panels) {
        const QString title = Utf8(panel.title);
        entries.push_back({title, panel.id});
        for (const std::string& keyword : panel.keywords) {
            const QString text = Utf8(keyword);
            if (QString::compare(text, title, Qt::CaseInsensitive) != 0)
                entries.push_back({text, panel.id});
        }
    }
    const QCollator collator = IndexCollator();
    // A stable sort keeps entries that compare equal in library order.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return collator.compare(a.text, b.text) < 0; });
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, index_);
        item->setData(PanelRole, entry.id);
        // A keyword row gets the panel's title as its tooltip, to show where it leads; a row that
        // is the title itself needs none.
        const QString title = Utf8(TitleOf(static_cast<uint16_t>(entry.id)));
        if (title != entry.text)
            item->setToolTip(title);
    }
}

// An id that isn't in the library returns false and changes nothing. Showing 5 and then 9 leaves 5
// in the history; asking for 9 again adds nothing. The id 0 in current_ stands for no panel shown
// yet.
bool Viewer::ShowPanel(uint32_t id)
{
    if (!library_.Find(id))
        return false;
    if (current_ != 0 && current_ != id)
        history_.push_back(current_);
    Display(id);
    Present();
    return true;
}

// Renders a panel without touching the history, which lets ShowPanel and Back share it. Both
// change the history first, because the Back button's state is taken from it here.
void Viewer::Display(uint32_t id)
{
    const Panel* panel = library_.Find(id);
    if (!panel)
        return;
    current_ = id;
    const std::string html =
        MarkupToHtml(panel->title, panel->body, [this](uint16_t target) { return TitleOf(target); });
    text_->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    text_->PanelChanged();
    back_->setEnabled(!history_.empty());

    // Moves the contents selection along with a panel reached by link, index, search or Back.
    // Setting the current item sends neither the click nor the activation signal, so this doesn't
    // call ShowPanel again.
    QTreeWidgetItemIterator it(contents_);
    for (; *it; ++it) {
        if ((*it)->data(0, PanelRole).toUInt() == id) {
            contents_->setCurrentItem(*it);
            break;
        }
    }
}

// The panel being left is not kept, so there is no way forward again except by choosing it. False
// means that there was nothing to go back to.
bool Viewer::Back()
{
    if (history_.empty())
        return false;
    const uint32_t id = history_.back();
    history_.pop_back();
    Display(id);
    return true;
}

void Viewer::ShowTab(Tab tab)
{
    tabs_->setCurrentIndex(static_cast<int>(tab));
    // currentChanged is not sent when the tab is already current, so the page is made certain of
    // here before its box is given the focus below.
    if (tab == Tab::Index)
        EnsureIndexPage();
    else if (tab == Tab::Search)
        EnsureSearchPage();
    // If no panel has been shown yet, the first one fills the text side. Display is used so that
    // this isn't recorded as a step.
    if (current_ == 0 && !library_.panels.empty())
        Display(library_.panels.front().id);
    Present();
    if (tab == Tab::Index)
        indexFilter_->setFocus();
    else if (tab == Tab::Search)
        searchText_->setFocus();
    else
        contents_->setFocus();
}

Viewer::Tab Viewer::CurrentTab() const { return static_cast<Tab>(tabs_->currentIndex()); }

QString Viewer::PanelText() const { return text_->toPlainText(); }

// Gives the rows the filter leaves visible, in list order, building the page if it was never
// opened.
QStringList Viewer::IndexEntries()
{
    EnsureIndexPage();
    QStringList shown;
    for (int i = 0; i < index_->count(); ++i) {
        if (!index_->item(i)->isHidden())
            shown << index_->item(i)->text();
    }
    return shown;
}

// No test for hidden rows is needed: Search clears this list and adds only matches.
QStringList Viewer::SearchResults()
{
    EnsureSearchPage();
    QStringList shown;
    for (int i = 0; i < results_->count(); ++i)
        shown << results_->item(i)->text();
    return shown;
}

// Accepts only links such as "panel:12", whose path gives id 12. Other schemes, and paths that
// aren't a number, are ignored; an unknown id is turned down by ShowPanel.
void Viewer::FollowLink(const QUrl& url)
{
    if (url.scheme() != QLatin1String("panel"))
        return;
    bool ok = false;
    const uint32_t id = url.path().toUInt(&ok);
    if (ok)
        ShowPanel(id);
}

// Setting the text sends textChanged, which runs FilterIndex, so the list is already filtered on
// return.
void Viewer::SetIndexFilter(const QString& text)
{
    EnsureIndexPage();
    indexFilter_->setText(text);
}

void Viewer::SetSearchText(const QString& text)
{
    EnsureSearchPage();
    searchText_->setText(text);
}

// Hides rows and doesn't remove them, so clearing the text brings the whole index back. An entry
// matches if the folded text occurs anywhere in it. The first match becomes current, ready for
// Enter; with no match the null item clears the selection.
void Viewer::FilterIndex(const QString& text)
{
    const QString wanted = FoldedForFinding(text.trimmed());
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        const bool match = wanted.isEmpty() || FoldedForFinding(item->text()).contains(wanted);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    index_->setCurrentItem(first);
}

// Each word must occur somewhere in a panel's title, text or keywords, in whatever order and also
// inside longer words: "print page" finds a panel titled "Printing" with the keyword "page".
// Results keep the library's order, and a blank search leaves the list empty.
void Viewer::Search(const QString& text)
{
    results_->clear();
    const QStringList words = FoldedForFinding(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    for (const Panel& panel : library_.panels) {
        QString haystack = Utf8(panel.title) + QLatin1Char('\n') +
                           Utf8(MarkupToPlainText(panel.body, [this](uint16_t id) { return TitleOf(id); }));
        for (const std::string& keyword : panel.keywords)
            haystack += QLatin1Char('\n') + Utf8(keyword);
        // Words and panel text must go through the same folding, or differences it removes would
        // prevent a match.
        haystack = FoldedForFinding(haystack);
        const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) { return haystack.contains(w); });
        if (all) {
            auto* item = new QListWidgetItem(Utf8(panel.title), results_);
            item->setData(PanelRole, panel.id);
        }
    }
    // Makes the best-placed row current for Enter and the arrow keys; -1 means no selection.
    results_->setCurrentRow(results_->count() > 0 ? 0 : -1);
}

bool Viewer::OpenFirstIndexEntry()
{
    EnsureIndexPage();
    QListWidgetItem* item = FirstVisible(index_);
    if (!item)
        return false;
    OpenItem(item);
    return true;
}

bool Viewer::OpenFirstSearchResult()
{
    EnsureSearchPage();
    QListWidgetItem* item = FirstVisible(results_);
    if (!item)
        return false;
    OpenItem(item);
    return true;
}

void Viewer::OpenItem(QListWidgetItem* item)
{
    if (item)
        ShowPanel(item->data(PanelRole).toUInt());
}

// Room for every title of the contents, each at its depth whether or not
// its branch is open, and for the three tabs above them. The section size
// the header offers measures only the visible rows.
int Viewer::ContentsPaneWidth() const
{
    // Each title needs its depth times the indentation, its text width and a margin. With a
    // decorated root and an indentation of 20, a child title 100 wide needs 2 * 20 + 100 plus the
    // margin. The widest one counts.
    const QFontMetrics metrics(contents_->font());
    const int margin = 2 * contents_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, contents_) + 4;
    int widest = 0;
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        int depth = contents_->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            depth++;
        widest = std::max(widest, depth * contents_->indentation() + metrics.horizontalAdvance((*it)->text(0)) + margin);
    }
    // Room for the vertical scroll bar is counted whether or not it is showing, so its appearance
    // doesn't cover the titles.
    const int scrollBar = contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents_);
    const int titles = widest + scrollBar + 2 * contents_->frameWidth();
    const int pane = 2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs_) + 4;
    return std::max(titles, tabs_->tabBar()->sizeHint().width()) + pane;
}

// The first showing takes the size it would like, within the screen of the
// window asking for help, and gives the contents list room for its titles.
void Viewer::FitScreen(QWindow* asking)
{
    // The asking window's screen comes first, then that of the window with the focus, then the
    // primary one. With no screen at all the constructor's size stands.
    QScreen* screen = asking ? asking->screen() : nullptr;
    if (!screen && QGuiApplication::focusWindow())
        screen = QGuiApplication::focusWindow()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // Takes at most nine tenths of the free area: 1920 by 1080 leaves the full 800 by 560, while
    // 800 by 600 gives 720 by 540.
    const QSize size = QSize(800, 560).boundedTo(room.size() * 9 / 10);
    resize(size);
    // Keeps the contents between a quarter and half of the window, 200 to 400 at a width of 800,
    // so very long titles can't squeeze out the panel text.
    const int left = std::clamp(ContentsPaneWidth(), size.width() / 4, size.width() / 2);
    // The splitter shares out its own width, short of the window's margins,
    // in proportion to the sizes given; laid out first, it keeps them.
    layout()->activate();
    splitter_->setSizes({left, std::max(1, splitter_->width() - splitter_->handleWidth() - left)});
    // Centres the window over the one that asked, then pushes it back inside the free area. With
    // no asking window the position is left to the window system.
    if (asking) {
        const QRect around = asking->geometry();
        QRect placed(QPoint(0, 0), size);
        placed.moveCenter(around.center());
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // requires.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - size.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - size.height())));
        move(placed.topLeft());
    }
}

// Help asked for from a modal dialog must be usable while that dialog is
// open: a window that belongs to the modal window is not blocked by it.
void Viewer::Present()
{
    QWindow* modal = QGuiApplication::modalWindow();
    // Asking for the id makes Qt create the native window; before that windowHandle may be null
    // and there would be nothing to attach to the dialog.
    winId();
    // Set on each showing, so a parent left from an earlier dialog is replaced or cleared. The
    // viewer must not become its own parent.
    if (QWindow* own = windowHandle())
        own->setTransientParent(modal != own ? modal : nullptr);
    // Only the first showing chooses size and place; later ones keep what the user has set.
    if (!sized_) {
        FitScreen(modal);
        sized_ = true;
    }
    // show alone would leave a minimised window minimised.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

}  // namespace help
