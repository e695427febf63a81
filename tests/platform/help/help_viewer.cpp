/*
 * Drives the help window through its own methods, its child widgets, its shortcuts and its
 * accessibility interfaces. Each test starts help through the fixture, sends a message asking for
 * panel 2101 and then fetches the viewer that belongs to the help instance. From there the tests
 * follow links, go back, filter the index and search, and compare what the viewer shows with the
 * library held by the same instance. Child widgets are mostly found by object name, so those names
 * are part of what is tested. A second fixture does the same start in German, French and Spanish
 * to check sorting and finding with accented letters.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include "support/HelpFixture.h"
#include "platform/help/Collation.h"
#include "platform/help/Help.h"
#include "platform/help/HelpViewer.h"

namespace {

using helptest::HelpFixture;

// Each test begins with panel 2101 shown and nothing to go back to. The pointer is borrowed from
// the help instance; the tests do not delete it.
class HelpViewer : public HelpFixture {
protected:
    void SetUp() override
    {
        HelpFixture::SetUp();
        StartHelp();
        // The first parameter carries the panel and the second says that it is a numeric id. The
        // result 0 means the panel was shown.
        ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
        viewer = help::ViewerOf(instance);
        ASSERT_NE(viewer, nullptr);
    }

    // Looks through the viewer's child shortcuts for one with exactly these keys. It returns null
    // if there is none, so callers assert on the result before they emit its signal.
    QShortcut* Shortcut(const QKeySequence& keys)
    {
        for (QShortcut* shortcut : viewer->findChildren<QShortcut*>()) {
            if (shortcut->key() == keys)
                return shortcut;
        }
        return nullptr;
    }

    help::Viewer* viewer = nullptr;
};

// The path is 2101, 2100, 2400. Two steps back undo it, and a third has nowhere to go: it returns
// false and leaves the panel as it was.
TEST_F(HelpViewer, LinksLeadToPanelsAndBackReturns)
{
    viewer->FollowLink(QUrl("panel:2100"));
    EXPECT_EQ(viewer->CurrentPanel(), 2100u);
    EXPECT_TRUE(viewer->PanelText().contains("Using Quizzle"));
    viewer->FollowLink(QUrl("panel:2400"));
    EXPECT_EQ(viewer->CurrentPanel(), 2400u);
    EXPECT_TRUE(viewer->Back());
    EXPECT_EQ(viewer->CurrentPanel(), 2100u);
    EXPECT_TRUE(viewer->Back());
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
    EXPECT_FALSE(viewer->Back());
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
}

TEST_F(HelpViewer, OpensWithinItsScreen)
{
    // The available geometry leaves out desktop bars and docks. The size is compared with the
    // window frame included, the position only by the top left corner of the inner area.
    const QRect room = viewer->screen()->availableGeometry();
    EXPECT_LE(viewer->frameGeometry().width(), room.width());
    EXPECT_LE(viewer->frameGeometry().height(), room.height());
    EXPECT_TRUE(room.contains(viewer->geometry().topLeft()));
}

// Every title shows whole, with every branch open, and so do the tabs.
TEST_F(HelpViewer, ContentsTitlesAndTabsAreNotCutShort)
{
    auto* contents = viewer->findChild<QTreeWidget*>("HelpContents");
    auto* tabs = viewer->findChild<QTabWidget*>();
    ASSERT_NE(contents, nullptr);
    ASSERT_NE(tabs, nullptr);
    contents->expandAll();
    // Opening the branches changes the layout, and the scroll range and item rectangles are right
    // only once the pending events have been handled.
    QApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(contents->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(contents->font());
    for (QTreeWidgetItemIterator it(contents); *it; ++it) {
        const QRect shown = contents->visualItemRect(*it);
        // The space counted is what remains to the right of the item's left edge, so deeper levels
        // have less of it. In a viewport 300 wide, an item that starts at 60 has 240 left for its
        // title.
        EXPECT_GE(contents->viewport()->width() - shown.left(), metrics.horizontalAdvance((*it)->text(0)))
            << qPrintable((*it)->text(0));
    }
    // A tab bar that wants more width than the tab widget has would shorten its labels or add
    // scroll buttons.
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
}

// The filter boxes look up icons in every icon theme, so the start of the
// program does not build them; turning to their tab does.
TEST_F(HelpViewer, IndexAndSearchAreBuiltWhenFirstTurnedTo)
{
    EXPECT_EQ(viewer->findChild<QLineEdit*>("HelpIndexFilter"), nullptr);
    EXPECT_EQ(viewer->findChild<QLineEdit*>("HelpSearchText"), nullptr);
    viewer->ShowTab(help::Viewer::Tab::Index);
    EXPECT_NE(viewer->findChild<QLineEdit*>("HelpIndexFilter"), nullptr);
    // The list must be filled by the time ShowTab returns; no events are processed in between.
    EXPECT_FALSE(viewer->IndexEntries().isEmpty());
    viewer->ShowTab(help::Viewer::Tab::Search);
    EXPECT_NE(viewer->findChild<QLineEdit*>("HelpSearchText"), nullptr);
}

// The three links fail in different ways: a well-formed id with no panel, a path that is no
// number, and a foreign scheme. The last check shows that none of them left a step in the history.
TEST_F(HelpViewer, LinksThatLeadNowhereAreIgnored)
{
    viewer->FollowLink(QUrl("panel:4242"));
    viewer->FollowLink(QUrl("panel:abc"));
    viewer->FollowLink(QUrl("http://example.org/"));
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);
    EXPECT_FALSE(viewer->Back());
}

TEST_F(HelpViewer, RenderedLinksNameTheirTargets)
{
    const help::Instance* data = help::FindInstance(instance);
    for (const help::Panel& panel : data->library.panels) {
        ASSERT_TRUE(viewer->ShowPanel(panel.id));
        // The shown text is the title followed by the body. Link brackets or bold marks still in
        // it would mean that some markup was not rendered.
        EXPECT_TRUE(viewer->PanelText().startsWith(QString::fromStdString(panel.title))) << panel.id;
        EXPECT_FALSE(viewer->PanelText().contains("[[")) << panel.id;
        EXPECT_FALSE(viewer->PanelText().contains("**")) << panel.id;
    }
}

// Qt keeps and owns the interface it hands out, so callers must not delete it.
QAccessibleInterface* PanelInterface(help::Viewer* viewer)
{
    return QAccessible::queryAccessibleInterface(viewer->findChild<QTextBrowser*>("HelpText"));
}

// Every link of every panel is a hyperlink of the panel's text, as a screen
// reader lists them: a child with the link's role, named by the very text
// it covers, leading to a panel of the library.
TEST_F(HelpViewer, EveryLinkIsAHyperlinkOfThePanelsText)
{
    const help::Instance* data = help::FindInstance(instance);
    int links = 0;
    for (const help::Panel& panel : data->library.panels) {
        ASSERT_TRUE(viewer->ShowPanel(panel.id));
        // Asked for anew after each ShowPanel, because the links are children of the text now
        // shown.
        QAccessibleInterface* text = PanelInterface(viewer);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->textInterface(), nullptr);
        // Both texts must be the same, since the link positions checked below are offsets into
        // this one.
        EXPECT_EQ(text->textInterface()->text(0, text->textInterface()->characterCount()), viewer->PanelText())
            << panel.id;
        for (int i = 0; i < text->childCount(); i++) {
            QAccessibleInterface* link = text->child(i);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->role(), QAccessible::Link);
            // child and indexOfChild have to be inverses, or a screen reader that walks from a
            // link to its neighbours would lose its place.
            EXPECT_EQ(text->indexOfChild(link), i);
            QAccessibleHyperlinkInterface* hyperlink = link->hyperlinkInterface();
            ASSERT_NE(hyperlink, nullptr);
            EXPECT_TRUE(hyperlink->isValid());
            EXPECT_EQ(hyperlink->anchor(), link->text(QAccessible::Name));
            // The start index is the first character of the link and the end index is one past its
            // last, which is how the text interface takes a range.
            EXPECT_EQ(text->textInterface()->text(hyperlink->startIndex(), hyperlink->endIndex()), hyperlink->anchor())
                << panel.id;
            // A target such as "panel:2100" splits into the scheme "panel" and the path "2100".
            const QUrl target(hyperlink->anchorTarget());
            EXPECT_EQ(target.scheme(), "panel") << panel.id;
            EXPECT_NE(data->library.Find(target.path().toUInt()), nullptr) << panel.id << " " << target.toString().toStdString();
            links++;
        }
    }
    // The checks in the inner loop pass without running if no links are reported at all; this
    // count rules that out.
    EXPECT_GT(links, 20);
}

// Pressing a link follows it; its focus action selects it as Tab does; a
// link of a panel no longer shown is gone.
TEST_F(HelpViewer, ALinksActionsFollowAndFocusIt)
{
    ASSERT_TRUE(viewer->ShowPanel(2400));
    QAccessibleInterface* text = PanelInterface(viewer);
    ASSERT_NE(text, nullptr);
    ASSERT_GT(text->childCount(), 0);
    QAccessibleInterface* link = text->child(0);
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Focus is tried before the press, because pressing leaves this panel and ends the link.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(link->state().focused);
    EXPECT_EQ(text->focusChild(), link);
    int start = 0, end = 0;
    // The focused link is also the selected text, so the selection must cover exactly the link's
    // range.
    text->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, link->hyperlinkInterface()->startIndex());
    EXPECT_EQ(end, link->hyperlinkInterface()->endIndex());

    // Read before the press, since afterwards the link can no longer be asked where it led.
    const uint32_t target = QUrl(link->hyperlinkInterface()->anchorTarget()).path().toUInt();
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(viewer->CurrentPanel(), target);
    // The old interface is still held here and has to report itself as invalid once its panel is
    // gone.
    EXPECT_FALSE(link->isValid());
}

TEST_F(HelpViewer, AltLeftGoesBackAndEscapeCloses)
{
    viewer->FollowLink(QUrl("panel:2100"));
    QShortcut* back = Shortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    ASSERT_NE(back, nullptr);
    // Emitting the signal runs what is connected to the shortcut without a key event, so the test
    // does not depend on the window having the keyboard focus.
    emit back->activated();
    EXPECT_EQ(viewer->CurrentPanel(), 2101u);

    QShortcut* close = Shortcut(QKeySequence(Qt::Key_Escape));
    ASSERT_NE(close, nullptr);
    emit close->activated();
    EXPECT_FALSE(viewer->isVisible());
    // Closing must hide the viewer and not destroy it: the same pointer is used again here and has
    // to become visible.
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2210), MPFROMSHORT(HM_RESOURCEID)), 0u);
    EXPECT_TRUE(viewer->isVisible()) << "a closed viewer comes back for the next panel";
}

TEST_F(HelpViewer, F1InTheViewerExplainsTheViewer)
{
    QShortcut* f1 = Shortcut(QKeySequence(Qt::Key_F1));
    ASSERT_NE(f1, nullptr);
    emit f1->activated();
    EXPECT_EQ(viewer->CurrentPanel(), help::FindInstance(instance)->library.usingHelpPanel);
}

TEST_F(HelpViewer, HelpFromAModalWindowBelongsToIt)
{
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // Showing the widget creates its native window and makes it the current modal one. The viewer
    // can only be tied to it after that.
    ASSERT_EQ(QGuiApplication::modalWindow(), modal.windowHandle());
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(4163), MPFROMSHORT(HM_RESOURCEID)), 0u);
    // An application modal window blocks input to the other windows but not to its own transient
    // children. Without this parent the help could be seen but not used.
    EXPECT_EQ(viewer->windowHandle()->transientParent(), modal.windowHandle());

    modal.hide();
    // The parent is chosen again with each request, so the next one after the modal window has
    // gone must clear it.
    ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
    EXPECT_EQ(viewer->windowHandle()->transientParent(), nullptr);
}

TEST_F(HelpViewer, ContentsHoldEveryPanelOnce)
{
    auto* contents = viewer->findChild<QTreeWidget*>("HelpContents");
    ASSERT_NE(contents, nullptr);
    std::vector<uint32_t> ids;
    // The iterator visits a parent before its children, which is the order of the panels in the
    // library. Comparing the whole lists therefore finds missing, doubled and misplaced panels
    // alike. Each item keeps its panel id as user data in column 0.
    for (QTreeWidgetItemIterator it(contents); *it; ++it)
        ids.push_back((*it)->data(0, Qt::UserRole).toUInt());
    std::vector<uint32_t> expected;
    for (const help::Panel& panel : help::FindInstance(instance)->library.panels)
        expected.push_back(panel.id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(contents->currentItem()->data(0, Qt::UserRole).toUInt(), 2101u) << "the panel shown is selected";
}

TEST_F(HelpViewer, IndexIsSortedAndFilters)
{
    const QStringList all = viewer->IndexEntries();
    ASSERT_GT(all.size(), 50);
    const QCollator collator = help::IndexCollator();
    // Neighbours are compared with the index collator and not by character codes; entries that
    // compare as equal may stand side by side.
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_LE(collator.compare(all[i - 1], all[i]), 0) << all[i - 1].toStdString();

    viewer->SetIndexFilter("fraction calc");
    EXPECT_TRUE(viewer->IndexEntries().contains("Fraction Calc"));
    for (const QString& entry : viewer->IndexEntries())
        EXPECT_TRUE(entry.contains("fraction calc", Qt::CaseInsensitive)) << entry.toStdString();
    // The first entry is the first one left by the filter, not the first of the whole index. With
    // no entry left, the call returns false, as checked below.
    ASSERT_TRUE(viewer->OpenFirstIndexEntry());
    EXPECT_EQ(viewer->CurrentPanel(), 2510u);

    viewer->SetIndexFilter("no such topic anywhere");
    EXPECT_TRUE(viewer->IndexEntries().isEmpty());
    EXPECT_FALSE(viewer->OpenFirstIndexEntry());
    viewer->SetIndexFilter("");
    EXPECT_EQ(viewer->IndexEntries(), all);
}

TEST_F(HelpViewer, IndexIsUsedFromTheKeyboard)
{
    viewer->ShowTab(help::Viewer::Tab::Index);
    auto* filter = viewer->findChild<QLineEdit*>("HelpIndexFilter");
    ASSERT_NE(filter, nullptr);
    // The keys go to the filter box and not to the list, so the box has to pass arrows and Return
    // on while it keeps the focus for typing. sendEvent delivers at once and does not take
    // ownership, which is why the event can live on the stack.
    auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(filter, &event);
    };
    viewer->SetIndexFilter("save as");
    EXPECT_EQ(viewer->IndexEntries(), (QStringList{"Save as", "Save as dialog", "Save as...", "The Save as dialog"}));
    // Return opens the entry that is current in the list. The arrow keys move it, so the two
    // Returns lead to different panels, 4210 and then 2250.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(viewer->CurrentPanel(), 4210u);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(viewer->CurrentPanel(), 2250u);
}

// Alt+I and Alt+S turn the page from the tab bar; the typing that follows
// goes into the page's box.
TEST_F(HelpViewer, ATabTurnedToFromTheKeyboardTakesTheTyping)
{
    auto* tabs = viewer->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // A widget has the keyboard focus only in an active window, so the viewer is shown and
    // activated before focus is checked.
    viewer->show();
    viewer->activateWindow();
    QApplication::processEvents();
    for (const auto& [tab, box] : {std::pair{help::Viewer::Tab::Index, "HelpIndexFilter"},
                                   std::pair{help::Viewer::Tab::Search, "HelpSearchText"}}) {
        // Going back to Contents first makes each round a real change of page, and focus on the
        // tab bar is the state that the tab's own key leaves. The values of Tab serve as page
        // indexes here, so their order must match the order of the pages.
        tabs->setCurrentIndex(static_cast<int>(help::Viewer::Tab::Contents));
        tabs->tabBar()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(tabs->tabBar()->hasFocus()) << box;
        tabs->setCurrentIndex(static_cast<int>(tab));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), viewer->findChild<QLineEdit*>(box)) << box;
    }
}

TEST_F(HelpViewer, IndexListsATitleOnceEvenWhenAKeywordRepeatsIt)
{
    // count compares whole entries, so "Save as" does not add to the number for "Save".
    EXPECT_EQ(viewer->IndexEntries().count("Save"), 1);
    EXPECT_EQ(viewer->IndexEntries().count("Delete"), 1);
}

TEST_F(HelpViewer, SearchFindsPanelsWithEveryWord)
{
    viewer->SetSearchText("replace");
    EXPECT_TRUE(viewer->SearchResults().contains("Save as..."));
    // A panel must hold each of the words, in either case. "replace" alone finds the Save as
    // panel, but together with "zebra" it finds nothing.
    viewer->SetSearchText("REPLACE cancel");
    EXPECT_TRUE(viewer->SearchResults().contains("Save as..."));
    viewer->SetSearchText("replace zebra");
    EXPECT_TRUE(viewer->SearchResults().isEmpty());
    EXPECT_FALSE(viewer->OpenFirstSearchResult());
    viewer->SetSearchText("denominator calculator");
    EXPECT_EQ(viewer->SearchResults(), QStringList{"The fraction calculator"});
    ASSERT_TRUE(viewer->OpenFirstSearchResult());
    EXPECT_EQ(viewer->CurrentPanel(), 2510u);
}

}  // namespace

namespace {

TEST_F(HelpViewer, ItsListsFieldsAndPanelAreNamedAndALinkReachedWithTabIsSaid)
{
    // These pages build their widgets when first turned to, so both must be visited before their
    // fields and lists can be found by name.
    viewer->ShowTab(help::Viewer::Tab::Index);
    viewer->ShowTab(help::Viewer::Tab::Search);
    const std::pair<const char*, const char*> named[] = {
        {"HelpContents", "Contents"},           {"HelpText", "Help panel"},
        {"HelpIndexFilter", "Find in the index"}, {"HelpIndex", "Index"},
        {"HelpSearchText", "Search for"},         {"HelpSearchResults", "Search results"},
    };
    for (const auto& [object, name] : named) {
        const QWidget* widget = viewer->findChild<QWidget*>(object);
        ASSERT_NE(widget, nullptr) << object;
        EXPECT_EQ(widget->accessibleName().toStdString(), name) << object;
    }
    auto* text = viewer->findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(viewer->ShowPanel(2100));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Tab selects the next link in the text, and the description must follow that selection so
    // that a screen reader can speak the link.
    QApplication::sendEvent(text, &tab);
    const QString link = text->textCursor().selectedText();
    ASSERT_FALSE(link.isEmpty());
    EXPECT_EQ(text->accessibleDescription(), "Link: " + link);
}

}  // namespace

namespace {

// The translated help, ordered and searched as a reader of its language
// expects: a word that starts with an accented letter stands among the
// words of its plain letter, and typing without the accent finds it.
class TranslatedHelpViewer : public HelpFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        HelpFixture::SetUp();
        // The language must be set before help starts, so that the help opened is the translated
        // one.
        ASSERT_TRUE(WinNlsSetLanguage(GetParam()));
        StartHelp();
        ASSERT_EQ(Send(HM_DISPLAY_HELP, MPFROMLONG(2101), MPFROMSHORT(HM_RESOURCEID)), 0u);
        viewer = help::ViewerOf(instance);
        ASSERT_NE(viewer, nullptr);
    }

    void TearDown() override
    {
        HelpFixture::TearDown();
        // The language outlives the fixture, so it is put back for tests that run later in the
        // same process.
        WinNlsSetLanguage("en");
    }

    help::Viewer* viewer = nullptr;
};

// Folds away accent and case, so entries that start with É and with e give the same letter. The
// entry must not be empty.
QChar FirstLetter(const QString& entry) { return help::FoldedForFinding(entry.left(1)).at(0); }

TEST_P(TranslatedHelpViewer, AccentedWordsStandAmongTheirLetter)
{
    const QStringList all = viewer->IndexEntries();
    ASSERT_GT(all.size(), 50);
    // A null character, which is lower than any letter, so the first entry passes.
    QChar last;
    int accented = 0;
    for (const QString& entry : all) {
        // Entries that start with a digit or a sign are skipped and leave the last letter
        // unchanged.
        if (!entry.at(0).isLetter())
            continue;
        accented += entry.at(0).unicode() > 0x7f;
        const QChar letter = FirstLetter(entry);
        // The order e, é, f folds to e, e, f and passes. Sorting by character code would give e,
        // f, é, which folds to e, f, e and fails at the last entry.
        EXPECT_GE(letter, last) << entry.toStdString();
        last = letter;
    }
    EXPECT_GT(accented, 0) << "the index has a word that starts with an accented letter";
}

TEST_P(TranslatedHelpViewer, FindingIgnoresAccentsAndCase)
{
    QString accentedWord;
    for (const QString& entry : viewer->IndexEntries()) {
        const QString word = entry.section(QLatin1Char(' '), 0, 0);
        // Folding for finding differs from plain case folding only where it changed more than the
        // case, so this picks the first word with an accent. Words of three letters or fewer are
        // passed over because they would match too many entries.
        if (word.toCaseFolded() != help::FoldedForFinding(word) && word.size() > 3 && accentedWord.isEmpty())
            accentedWord = word;
    }
    ASSERT_FALSE(accentedWord.isEmpty());
    // The typed text differs from the entry in accents and in case at once: a word like Ändern is
    // typed as ANDERN.
    const QString typed = help::FoldedForFinding(accentedWord).toUpper();
    viewer->SetIndexFilter(typed);
    const QStringList found = viewer->IndexEntries();
    // The filter may leave other entries as well, but one that starts with the accented word
    // itself must be among them.
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const QString& e) { return e.startsWith(accentedWord); }))
        << typed.toStdString();
    viewer->SetSearchText(typed);
    EXPECT_FALSE(viewer->SearchResults().isEmpty()) << typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedHelpViewer, testing::Values("de", "fr", "es"));

}  // namespace
