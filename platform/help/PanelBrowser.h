#pragma once
// The help window's panel text, and what screen readers see of it: the
// text with its links, each link a child of its own that names its panel,
// says where it leads and follows it when pressed (PanelAccessible.cpp).

#include <QCoreApplication>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

namespace help {

struct PanelLink {
    int start = 0;  // character offsets in the panel's text
    int end = 0;
    QString text;
    QUrl target;
};

class PanelBrowser : public QTextBrowser {
    // Without a meta-object of its own, tr() would look its texts up
    // under the base class; the catalogue has them under this name.
    Q_DECLARE_TR_FUNCTIONS(PanelBrowser)

public:
    PanelBrowser();

    // The links of the panel shown, in reading order.
    const std::vector<PanelLink>& Links() const { return links_; }
    // Counts the panels shown, so that a link of an earlier one is known as gone.
    int Generation() const { return generation_; }
    // Takes the panel's links after its text was set.
    void PanelChanged();
    // Selects a link's text, as Tab does, and takes the focus.
    void SelectLink(const PanelLink& link);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    std::vector<PanelLink> links_;
    int generation_ = 0;
};

void InstallPanelAccessibility();

}  // namespace help
