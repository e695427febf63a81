/*
 * Draws a notebook and turns clicks and keys into requests for another page. Input is resolved
 * against the model to a page id and passes through RequestTurn, which calls turnRequested instead
 * of setting the top page itself. Painting and mouse handling each work out the layout afresh from
 * the model, so a click is tested against the same geometry that is drawn. Keys arrive by two
 * ways: an application-wide event filter that sees them before the focus widget does, and
 * keyPressEvent for those that reach the notebook. Size changes and showing are reported through
 * pageAreaChanged.
 */
#include "platform/notebook/NotebookWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "platform/text/FontMatch.h"
#include "platform/text/FontScale.h"
#include "platform/text/Text.h"
#include "platform/win/HighContrast.h"
#include "platform/win/Window.h"

namespace {

const QColor PageColor(Qt::white);
const QColor EdgeColor(96, 96, 96);

// The tabs behind the top page: their fill, edge and text. While high
// contrast is on they take its colours; the top page and its tabs keep the
// page's, on which the page's own controls are drawn in the desktop's.
struct BackTabColours {
    QColor fill;
    QColor edge;
    QColor text;
};

BackTabColours ColoursOfBackTabs(const QColor& text)
{
    if (const std::optional<ContrastColours> colours = HighContrastColours())
        return {colours->background, colours->ink, colours->ink};
    return {QColor(0xE4, 0xE4, 0xE4), EdgeColor, text};
}

bool IsPage(ULONG id)
{
    // Query answers 0 for no such page and BOOKERR_INVALID_PARAMETERS for an unknown reference, as
    // with an empty book; neither may be used as an id.
    return id != 0 && id != BOOKERR_INVALID_PARAMETERS;
}

QChar MnemonicOf(const std::string& tabText)
{
    // Only the first tilde counts: "Pa~ge" gives 'g'. A text without a tilde, or with it as the
    // last character, gives a null QChar, which PageForMnemonic never searches for.
    const size_t tilde = tabText.find('~');
    if (tilde == std::string::npos || tilde + 1 >= tabText.size())
        return QChar();
    const QString letter = FromProgramText(tabText.c_str() + tilde + 1, 1);
    return letter.isEmpty() ? QChar() : letter[0].toLower();
}

// The position among tabs of the tab whose pages hold the page at index.
int TabPosition(const std::vector<int>& tabs, int index)
{
    int position = -1;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] <= index)
            position = static_cast<int>(i);
    }
    return position;
}

void DrawTab(QPainter& p, const QRect& r, bool major, bool rounded, const QColor& fill, const QColor& edge)
{
    if (r.isEmpty())
        return;
    // A tab 24 high gets the full radius of 5, since 24 / 3 is 8; smaller tabs get flatter
    // corners. At radius 5 the shape below reaches 11 pixels beyond the attached side.
    const int radius = rounded ? std::min(5, std::min(r.width(), r.height()) / 3) : 0;
    // The attached side runs under the page: the shape extends past the
    // clip there so that only the free corners are rounded.
    const QRect shape = major ? r.adjusted(-2 * radius - 1, 0, 0, 0) : r.adjusted(0, -2 * radius - 1, 0, 0);
    // Without the save and restore, the clip would stay on the painter and cut off whatever is
    // drawn after this tab, its text included.
    p.save();
    p.setClipRect(r);
    p.setPen(edge);
    p.setBrush(fill);
    // The half-pixel inset runs the one-pixel outline through the middle of the edge pixels,
    // keeping it inside the clip.
    p.drawRoundedRect(QRectF(shape).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void DrawTabText(QPainter& p, const QRect& r, const std::string& tabText, const QColor& color)
{
    p.setPen(color);
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextShowMnemonic, MnemonicText(tabText));
}

void DrawArrow(QWidget* widget, QPainter& p, const QRect& r, QStyle::PrimitiveElement arrow)
{
    // The layout leaves arrow rectangles empty when all tabs fit or the strip is too short for
    // arrows, so callers need not check.
    if (r.isEmpty())
        return;
    QStyleOption option;
    option.initFrom(widget);
    option.rect = r;
    widget->style()->drawPrimitive(arrow, &option, &p, widget);
}

void DrawPageButton(QWidget* widget, QPainter& p, const QRect& r, bool enabled, QStyle::PrimitiveElement arrow)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    QStyleOptionButton button;
    button.initFrom(widget);
    button.rect = r;
    // Replaces the state that initFrom copied from the widget, so the button's look follows
    // enabled and not the notebook's own focus or hover.
    button.state = (enabled ? QStyle::State_Enabled : QStyle::State_None) | QStyle::State_Raised;
    widget->style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, widget);
    QStyleOption glyph;
    glyph.initFrom(widget);
    // A quarter is taken off each side: a 21 by 21 button leaves 11 by 11 for the arrow.
    glyph.rect = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
    glyph.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    widget->style()->drawPrimitive(arrow, &glyph, &p, widget);
}

}  // namespace

NotebookWidget::NotebookWidget(ULONG style) : style_(style)
{
    setFont(DefaultFont(SystemFontScale()));
    setFocusPolicy(Qt::StrongFocus);
    // Filtering the whole application lets tab mnemonics work while the focus is in a page's
    // controls or elsewhere in the same window, where keyPressEvent here might never see them.
    if (qApp)
        qApp->installEventFilter(this);
}

NotebookWidget::~NotebookWidget()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

NotebookLayout NotebookWidget::Layout(QSize size) const
{
    // Nothing is cached, so a change to the model, the dimensions or the font takes effect at the
    // next call.
    return LayoutNotebook(model_, dims_, size, TextHeight());
}

int NotebookWidget::TextHeight() const
{
    return QFontMetrics(font()).height();
}

ULONG NotebookWidget::PageForMnemonic(QChar letter) const
{
    if (letter.isNull())
        return 0;
    const QChar wanted = letter.toLower();
    const auto& pages = model_.Pages();
    const int top = model_.IndexOf(model_.Top());
    // Only tabs that can be in view take part: the major ones and the minor ones under the top
    // page's major tab. Sorting merges them into page order, which the search for the next tab
    // needs.
    std::vector<int> tabs = model_.MajorTabs();
    const std::vector<int> minors = model_.MinorTabsOf(top);
    tabs.insert(tabs.end(), minors.begin(), minors.end());
    std::sort(tabs.begin(), tabs.end());
    // Several tabs may share a letter: each press goes on to the next one.
    const int count = static_cast<int>(tabs.size());
    int start = 0;
    // Starts at the first tab after the top page and wraps round. With tabs at 0, 1, 2 and 4 and
    // page 1 on top, the order tried is 2, 4, 0, 1, so the top page's own tab is found only if no
    // other has the letter.
    while (start < count && tabs[static_cast<size_t>(start)] <= top)
        ++start;
    for (int n = 0; n < count; ++n) {
        const int index = tabs[static_cast<size_t>((start + n) % count)];
        if (MnemonicOf(pages[static_cast<size_t>(index)].tabText) == wanted)
            return pages[static_cast<size_t>(index)].id;
    }
    return 0;
}

void NotebookWidget::RequestTurn(ULONG pageId, bool byTab)
{
    // Callers may pass a Query result unchecked: the "no page" answers, the page already on top
    // and an unset callback all end here without effect.
    if (IsPage(pageId) && pageId != model_.Top() && turnRequested)
        turnRequested(pageId, byTab);
}

void NotebookWidget::TurnByTab(const std::vector<int>& tabs, int step)
{
    const int top = model_.IndexOf(model_.Top());
    int position = TabPosition(tabs, top);
    // Below a major tab but before its first minor tab: forward is the first.
    if (position < 0 && step < 0)
        return;
    // Steps from the tab that holds the top page, not from the page itself. With tabs at 0, 4 and
    // 8 and page 5 on top, -1 goes to page 0 and +1 to page 8. There is no wrapping at the ends.
    position = position < 0 ? 0 : position + step;
    if (position >= 0 && position < static_cast<int>(tabs.size()))
        RequestTurn(model_.Pages()[static_cast<size_t>(tabs[static_cast<size_t>(position)])].id, true);
}

bool NotebookWidget::HandleBookKey(QKeyEvent* key, bool inside)
{
    // Keypad and Shift are masked out so that the keypad's paging keys work and Alt with Shift and
    // a letter counts as Alt. What remains must be exactly Ctrl or exactly Alt; the two together
    // match neither.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool alt = mods == Qt::AltModifier;
    // Paging needs the focus inside the notebook, while the mnemonics below work from anywhere in
    // the window. The key is used up even on the first or last page, so it does not go on to the
    // focus widget.
    if (inside && (ctrl || alt) && (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
        const USHORT order = key->key() == Qt::Key_PageDown ? BKA_NEXT : BKA_PREV;
        RequestTurn(model_.Query(model_.Top(), order, 0));
        return true;
    }
    if (alt) {
        // Letters and digits come from the key code, whose ranges are consecutive, so they do not
        // depend on the text the event carries with Alt held. Other keys fall back on that text;
        // if it is empty, the letter stays null and finds no page.
        QChar letter;
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            letter = QChar('a' + (key->key() - Qt::Key_A));
        else if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            letter = QChar('0' + (key->key() - Qt::Key_0));
        else if (!key->text().isEmpty())
            letter = key->text()[0];
        const ULONG page = PageForMnemonic(letter);
        // A match uses up the key even when it is the page already on top, for which RequestTurn
        // does nothing.
        if (page != 0) {
            RequestTurn(page, true);
            return true;
        }
    }
    return false;
}

bool NotebookWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    // Only the first delivery, to the focus widget, counts; the same event
    // passes here again on its way up to the parents.
    if (!target || !isVisible() || target != QApplication::focusWidget() || target->window() != window())
        return false;
    // Both event types let through above are QKeyEvents, which makes this cast valid.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool inside = target == this || isAncestorOf(target);
    // Qt sends this event before it tries shortcuts. Accepting it makes the key arrive as an
    // ordinary KeyPress, which then comes through this filter and reaches HandleBookKey. No page
    // is turned here, or one press would turn two.
    if (event->type() == QEvent::ShortcutOverride) {
        // Claims the key ahead of other shortcuts when it turns a page.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const bool pageKey = inside && (mods == Qt::ControlModifier || mods == Qt::AltModifier)
                             && (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp);
        const bool letterKey = mods == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z
                               && PageForMnemonic(QChar('a' + (key->key() - Qt::Key_A))) != 0;
        if (pageKey || letterKey)
            event->accept();
        return false;
    }
    // True stops the event, so the focus widget never gets a key that the notebook has used.
    return HandleBookKey(key, inside);
}

void NotebookWidget::keyPressEvent(QKeyEvent* key)
{
    // For an empty book this is -1; MinorTabsOf then returns no tabs and TurnByTab requests
    // nothing.
    const int top = model_.IndexOf(model_.Top());
    switch (key->key()) {
    case Qt::Key_Up:
        TurnByTab(model_.MajorTabs(), -1);
        break;
    case Qt::Key_Down:
        TurnByTab(model_.MajorTabs(), 1);
        break;
    case Qt::Key_Left:
        TurnByTab(model_.MinorTabsOf(top), -1);
        break;
    case Qt::Key_Right:
        TurnByTab(model_.MinorTabsOf(top), 1);
        break;
    default:
        // A key that gets here was sent to the notebook or passed up by a child that ignored it,
        // so it counts as inside.
        if (!HandleBookKey(key, true))
            QWidget::keyPressEvent(key);
        return;
    }
    // The arrow keys are accepted even when there is no further tab, so they do not pass on to the
    // parent widget.
    key->accept();
}

void NotebookWidget::mousePressEvent(QMouseEvent* mouse)
{
    if (mouse->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(mouse);
        return;
    }
    const QPoint at = mouse->position().toPoint();
    const NotebookLayout layout = Layout(size());
    const int top = model_.IndexOf(model_.Top());
    // Rectangles of arrows that are not shown are empty and contain no point, so these tests need
    // no check for whether a strip has arrows.
    if (layout.prevButton.contains(at))
        RequestTurn(model_.Query(model_.Top(), BKA_PREV, 0));
    else if (layout.nextButton.contains(at))
        RequestTurn(model_.Query(model_.Top(), BKA_NEXT, 0));
    else if (layout.majorBack.contains(at))
        TurnByTab(model_.MajorTabs(), -1);
    else if (layout.majorForward.contains(at))
        TurnByTab(model_.MajorTabs(), 1);
    else if (layout.minorBack.contains(at))
        TurnByTab(model_.MinorTabsOf(top), -1);
    else if (layout.minorForward.contains(at))
        TurnByTab(model_.MinorTabsOf(top), 1);
    else {
        // A tab's rectangle starts at the page's edge and includes the part covered by the back
        // pages, so a click on that strip turns to the tab as well.
        for (const auto* tabs : {&layout.majorTabs, &layout.minorTabs}) {
            for (const NotebookTab& tab : *tabs) {
                if (tab.rect.contains(at)) {
                    RequestTurn(model_.Pages()[static_cast<size_t>(tab.index)].id, true);
                    return;
                }
            }
        }
    }
}

void NotebookWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The page area follows from the widget's size, so whoever places the page window must hear of
    // each resize; the callback may be unset.
    if (pageAreaChanged)
        pageAreaChanged();
}

void NotebookWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (pageAreaChanged)
        pageAreaChanged();
}

void NotebookWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const NotebookLayout layout = Layout(size());
    if (layout.pageFrame.isEmpty())
        return;
    const auto& pages = model_.Pages();
    const int top = model_.IndexOf(model_.Top());
    const bool rounded = (style_ & BKS_ROUNDEDTABS) != 0;
    const QColor textColor = palette().color(QPalette::WindowText);
    const BackTabColours back = ColoursOfBackTabs(textColor);
    // Turns the position among the major tabs into a page index, the form that NotebookTab
    // carries. Pages before the first major tab give -1, which matches no tab, so all major tabs
    // are then drawn as back tabs.
    const int activeMajor = TabPosition(model_.MajorTabs(), top) < 0
                                ? -1
                                : model_.MajorTabs()[static_cast<size_t>(TabPosition(model_.MajorTabs(), top))];

    // Tabs of other pages lie behind the back pages; the top page's tabs
    // join the top page in front of them.
    const NotebookTab* frontMajor = nullptr;
    const NotebookTab* frontMinor = nullptr;
    for (const NotebookTab& tab : layout.majorTabs) {
        if (tab.index == activeMajor) {
            frontMajor = &tab;
            continue;
        }
        DrawTab(p, tab.rect, true, rounded, back.fill, back.edge);
        // Leaves out the strip under the back pages, so the text is centred in the part of the tab
        // that stays visible.
        DrawTabText(p, tab.rect.adjusted(NotebookBackPagesDepth, 0, 0, 0), pages[static_cast<size_t>(tab.index)].tabText,
                    back.text);
    }
    for (const NotebookTab& tab : layout.minorTabs) {
        // A minor tab comes to the front only when the top page itself carries it; a major tab
        // does so for any page under it.
        if (tab.index == top) {
            frontMinor = &tab;
            continue;
        }
        DrawTab(p, tab.rect, false, rounded, back.fill, back.edge);
        DrawTabText(p, tab.rect.adjusted(0, NotebookBackPagesDepth, 0, 0), pages[static_cast<size_t>(tab.index)].tabText,
                    back.text);
    }

    // Must follow the loops above, since DrawTabText leaves its own pen on the painter.
    p.setPen(EdgeColor);
    p.setBrush(PageColor);
    // Draws from the farthest page to the nearest, at offsets 6, 4 and 2, so each filled rectangle
    // covers all but the right and bottom rim of the one before. The top page then covers them in
    // turn.
    for (int depth = NotebookBackPagesDepth; depth > 0; depth -= 2)
        p.drawRect(layout.pageFrame.translated(depth, depth).adjusted(0, 0, -1, -1));
    // drawRect with a one-pixel pen covers one pixel more than the given width and height, hence
    // the -1.
    p.drawRect(layout.pageFrame.adjusted(0, 0, -1, -1));

    if (frontMajor) {
        DrawTab(p, frontMajor->rect, true, rounded, PageColor, EdgeColor);
        // Paints over the page's right border and the first column of the tab so that the two
        // join. Starting one pixel down and stopping one short keeps the tab's own top and bottom
        // edges.
        p.fillRect(QRect(layout.pageFrame.right(), frontMajor->rect.top() + 1, 2, frontMajor->rect.height() - 2), PageColor);
        const QRect text = frontMajor->rect.adjusted(NotebookBackPagesDepth, 0, 0, 0);
        DrawTabText(p, text, pages[static_cast<size_t>(frontMajor->index)].tabText, textColor);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = text.adjusted(2, 2, -3, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    if (frontMinor) {
        DrawTab(p, frontMinor->rect, false, rounded, PageColor, EdgeColor);
        p.fillRect(QRect(frontMinor->rect.left() + 1, layout.pageFrame.bottom(), frontMinor->rect.width() - 2, 2), PageColor);
        DrawTabText(p, frontMinor->rect.adjusted(0, NotebookBackPagesDepth, 0, 0),
                    pages[static_cast<size_t>(frontMinor->index)].tabText, textColor);
    }

    DrawArrow(this, p, layout.majorBack, QStyle::PE_IndicatorArrowUp);
    DrawArrow(this, p, layout.majorForward, QStyle::PE_IndicatorArrowDown);
    DrawArrow(this, p, layout.minorBack, QStyle::PE_IndicatorArrowLeft);
    DrawArrow(this, p, layout.minorForward, QStyle::PE_IndicatorArrowRight);

    // The index test comes first because an empty book has top -1, which must not reach pages.
    if (top >= 0 && (pages[static_cast<size_t>(top)].style & BKA_STATUSTEXTON)) {
        Qt::Alignment align = Qt::AlignLeft;
        if (style_ & BKS_STATUSTEXTRIGHT)
            align = Qt::AlignRight;
        else if (style_ & BKS_STATUSTEXTCENTER)
            align = Qt::AlignHCenter;
        const std::string& status = pages[static_cast<size_t>(top)].statusText;
        p.setPen(textColor);
        p.drawText(layout.statusLine, align | Qt::AlignVCenter,
                   FromProgramText(status.data(), static_cast<int>(status.size())));
    }
    // The button is enabled by the same query that a click on it makes, so it looks disabled
    // exactly when a click would find no page.
    DrawPageButton(this, p, layout.prevButton, IsPage(model_.Query(model_.Top(), BKA_PREV, 0)),
                   QStyle::PE_IndicatorArrowLeft);
    DrawPageButton(this, p, layout.nextButton, IsPage(model_.Query(model_.Top(), BKA_NEXT, 0)),
                   QStyle::PE_IndicatorArrowRight);
}
