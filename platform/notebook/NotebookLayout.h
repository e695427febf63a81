#pragma once
// Where the parts of a notebook go (Qt coordinates of the notebook widget,
// y down): major tabs at the right, the minor tabs of the top page's major
// tab along the bottom, back pages at the bottom right, the status line and
// the two page buttons at the foot of the page.

#include <QRect>
#include <QSize>
#include <vector>

#include "platform/notebook/NotebookModel.h"

struct NotebookDimensions {
    QSize majorTab{64, 24};
    QSize minorTab{40, 24};
    QSize pageButton{21, 21};
};

struct NotebookTab {
    int index = 0;  // into NotebookModel::Pages()
    QRect rect;     // the whole tab, including the part under the back pages
};

struct NotebookLayout {
    QRect pageFrame;  // the top page with its border
    QRect pageArea;   // where the page window goes
    QRect statusLine;
    QRect prevButton;
    QRect nextButton;
    std::vector<NotebookTab> majorTabs;  // the major tabs shown, top first
    std::vector<NotebookTab> minorTabs;  // the minor tabs shown, left first
    // Shown when not all tabs fit: they turn to the tab before or after.
    QRect majorBack, majorForward, minorBack, minorForward;
};

// Depth of the back pages drawn beyond the top page's right and bottom edges.
constexpr int NotebookBackPagesDepth = 6;

// Tabs keep the width (major) and height (minor) they were given; when the
// notebook is too short for all major tabs, or too narrow for all minor
// tabs, they first shrink along the strip down to a readable size and then
// the strip shows the part around the top page's tab.
NotebookLayout LayoutNotebook(const NotebookModel& model, const NotebookDimensions& dims, QSize size,
                              int textHeight);
