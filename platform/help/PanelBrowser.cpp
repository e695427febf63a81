#include "platform/help/PanelBrowser.h"

#include <QAccessible>
#include <QTextBlock>
#include <QTextCursor>

namespace help {

PanelBrowser::PanelBrowser()
{
    InstallPanelAccessibility();
}

void PanelBrowser::PanelChanged()
{
    links_.clear();
    generation_++;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!fragment.isValid() || !format.isAnchor())
                continue;
            const QUrl target(format.anchorHref());
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A link split into fragments (a bold word in it) is one link.
            if (!links_.empty() && links_.back().end == start && links_.back().target == target) {
                links_.back().end = end;
                links_.back().text += fragment.text();
            } else {
                links_.push_back({start, end, fragment.text(), target});
            }
        }
    }
}

void PanelBrowser::SelectLink(const PanelLink& link)
{
    QTextCursor cursor(document());
    cursor.setPosition(link.start);
    cursor.setPosition(link.end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    setFocus(Qt::OtherFocusReason);
}

// A link reached with Tab is said as it is reached: the panel's description
// becomes the link, which a screen reader presents on the focused panel.
bool PanelBrowser::focusNextPrevChild(bool next)
{
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor cursor = textCursor();
    setAccessibleDescription(moved && cursor.hasSelection() ? tr("Link: %1").arg(cursor.selectedText()) : QString());
    return moved;
}

}  // namespace help
