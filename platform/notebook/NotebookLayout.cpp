/*
 * Turns a notebook's page list, tab sizes and widget size into rectangles, with no drawing and no
 * state kept between calls. LayoutNotebook fixes the page frame first, since all the other
 * rectangles are measured from it, then cuts the foot of the page into status line and buttons.
 * Both tab strips then go through FitStrip, which works in one dimension only: the vertical strip
 * passes heights and the horizontal one widths. The caller gets page indices with the tab
 * rectangles, so they hold only until the pages change.
 */
#include "platform/notebook/NotebookLayout.h"

#include <algorithm>

namespace {

constexpr int Margin = 2;
constexpr int StripInset = 4;   // tabs start this far from the page's corners
constexpr int ArrowSize = 14;
constexpr int MinMinorTabWidth = 16;

struct Strip {
    int extent = 0;  // of each tab along the strip
    int first = 0;   // first tab shown
    int shown = 0;
    bool arrows = false;
};

// Fits count tabs of the preferred extent into length, keeping the tab at
// position current in view.
Strip FitStrip(int count, int preferred, int minimum, int length, int current)
{
    // A strip with nothing to show keeps extent, shown and arrows at zero, so the loops and arrow
    // branches in LayoutNotebook do nothing for it.
    Strip strip;
    if (count <= 0 || length <= 0)
        return strip;
    strip.extent = std::max(1, preferred);
    // Ten tabs of 24 in a length of 200 need 240, so they shrink to 200 / 10 = 20 and all fit. In
    // 120 the share would be 12, and a minimum of 18 holds them at 18. The outer min keeps a
    // minimum above the preferred extent from enlarging the tabs.
    if (count * strip.extent > length)
        strip.extent = std::min(strip.extent, std::max({1, minimum, length / count}));
    strip.shown = count;
    // Continuing with ten tabs of 18 in 120: (120 - 28) / 18 leaves 5 beside the arrows. In a
    // length of 40 nothing fits beside them, so the arrows go and 40 / 18 = 2 tabs show.
    if (count * strip.extent > length) {
        // Arrows only where they leave room for a tab; a cramped strip
        // shows what fits.
        const int besideArrows = (length - 2 * ArrowSize) / strip.extent;
        strip.arrows = besideArrows >= 1;
        strip.shown = std::min(count, strip.arrows ? besideArrows : length / strip.extent);
        // Puts the current tab last in the window where it can: with 5 of 10 shown and current 7,
        // first is 3 and tabs 3 to 7 show. The clamp stops the window running past either end.
        if (strip.shown > 0)
            strip.first = std::clamp(current - (strip.shown - 1), 0, count - strip.shown);
    }
    return strip;
}

int PositionOf(const std::vector<int>& tabs, int index)
{
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] == index)
            return static_cast<int>(i);
    }
    return 0;
}

// The position among tabs of the tab that the page at index falls under.
int CurrentTab(const std::vector<int>& tabs, int index)
{
    int current = 0;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i] <= index)
            current = static_cast<int>(i);
    }
    return current;
}

}  // namespace

NotebookLayout LayoutNotebook(const NotebookModel& model, const NotebookDimensions& dims, QSize size,
                              int textHeight)
{
    NotebookLayout layout;
    const int majorWidth = std::max(0, dims.majorTab.width());
    // HasMinorTabs looks at the whole book, not just the current major tab, so the page frame
    // keeps its size when another page comes to the top.
    const int minorHeight = model.HasMinorTabs() ? std::max(0, dims.minorTab.height()) : 0;
    // For a 300 by 200 widget with the default sizes and minor tabs present, the frame is 300 - 4
    // - 6 - 64 = 226 wide and 200 - 4 - 6 - 24 = 166 high.
    const int width = std::max(0, size.width() - 2 * Margin - NotebookBackPagesDepth - majorWidth);
    const int height = std::max(0, size.height() - 2 * Margin - NotebookBackPagesDepth - minorHeight);
    layout.pageFrame = QRect(Margin, Margin, width, height);

    const QRect inside = layout.pageFrame.adjusted(1, 1, -1, -1);
    const int buttonWidth = std::max(0, dims.pageButton.width());
    const int buttonHeight = std::max(0, dims.pageButton.height());
    const int statusHeight = std::min(std::max(buttonHeight, textHeight) + 4, std::max(0, inside.height()));
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 here and in the
    // button and tab positions below.
    const int statusTop = inside.bottom() - statusHeight + 1;
    layout.pageArea = QRect(inside.left(), inside.top(), std::max(0, inside.width()),
                            std::max(0, statusTop - inside.top() - 1));
    const int buttonTop = statusTop + (statusHeight - buttonHeight) / 2;
    layout.nextButton = QRect(inside.right() - 2 - buttonWidth + 1, buttonTop, buttonWidth, buttonHeight);
    layout.prevButton = layout.nextButton.translated(-buttonWidth - 2, 0);
    layout.statusLine = QRect(inside.left() + 4, statusTop, std::max(0, layout.prevButton.left() - 4 - inside.left() - 4),
                              statusHeight);

    const int topIndex = model.IndexOf(model.Top());
    const std::vector<int> majors = model.MajorTabs();
    const int majorLength = layout.pageFrame.height() - 2 * StripInset;
    const Strip majorStrip = FitStrip(static_cast<int>(majors.size()), dims.majorTab.height(), textHeight + 4,
                                      majorLength, CurrentTab(majors, topIndex));
    int y = layout.pageFrame.top() + StripInset + (majorStrip.arrows ? ArrowSize : 0);
    const int tabLeft = layout.pageFrame.right() + 1;
    for (int i = majorStrip.first; i < majorStrip.first + majorStrip.shown; ++i) {
        layout.majorTabs.push_back({majors[static_cast<size_t>(i)],
                                    QRect(tabLeft, y, NotebookBackPagesDepth + majorWidth, majorStrip.extent)});
        y += majorStrip.extent;
    }
    if (majorStrip.arrows) {
        const int x = tabLeft + NotebookBackPagesDepth + (majorWidth - ArrowSize) / 2;
        layout.majorBack = QRect(x, layout.pageFrame.top() + StripInset, ArrowSize, ArrowSize);
        layout.majorForward = QRect(x, y, ArrowSize, ArrowSize);
    }

    const std::vector<int> minors = model.MinorTabsOf(topIndex);
    const int minorLength = layout.pageFrame.width() - 2 * StripInset;
    // PositionOf wants an exact match: when the top page has no minor tab itself, the strip shows
    // its start.
    const Strip minorStrip = FitStrip(static_cast<int>(minors.size()), dims.minorTab.width(), MinMinorTabWidth,
                                      minorLength, PositionOf(minors, topIndex));
    int x = layout.pageFrame.left() + StripInset + (minorStrip.arrows ? ArrowSize : 0);
    const int tabTop = layout.pageFrame.bottom() + 1;
    for (int i = minorStrip.first; i < minorStrip.first + minorStrip.shown; ++i) {
        layout.minorTabs.push_back({minors[static_cast<size_t>(i)],
                                    QRect(x, tabTop, minorStrip.extent, NotebookBackPagesDepth + minorHeight)});
        x += minorStrip.extent;
    }
    // The loop has left x just past the last tab shown, which is where the forward arrow goes; y
    // serves the major strip the same way.
    if (minorStrip.arrows) {
        const int arrowTop = tabTop + NotebookBackPagesDepth + (minorHeight - ArrowSize) / 2;
        layout.minorBack = QRect(layout.pageFrame.left() + StripInset, arrowTop, ArrowSize, ArrowSize);
        layout.minorForward = QRect(x, arrowTop, ArrowSize, ArrowSize);
    }
    return layout;
}
