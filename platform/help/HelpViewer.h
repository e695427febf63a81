#pragma once
// The help window: one panel at a time with links between panels, a back
// history, and contents, index and search lists beside it.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/help/format/HelpLibrary.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class QWindow;

namespace help {

class PanelBrowser;

class Viewer : public QWidget {
    // Without a meta-object of its own, tr() would look its texts up
    // under the base class; the catalogue has them under this name.
    Q_DECLARE_TR_FUNCTIONS(Viewer)

public:
    enum class Tab { Contents = 0, Index = 1, Search = 2 };

    Viewer(Library library, const QString& title);

    // Shows the panel and brings the window forward; false if the library lacks it.
    bool ShowPanel(uint32_t id);
    void ShowTab(Tab tab);  // brings the window forward with that list in front
    bool Back();

    uint32_t CurrentPanel() const { return current_; }
    Tab CurrentTab() const;
    QString PanelText() const;         // the panel shown, as plain text
    QStringList IndexEntries();  // the entries the index lists now
    QStringList SearchResults();

    // Test hooks for what a person would type or click.
    void FollowLink(const QUrl& url);
    void SetIndexFilter(const QString& text);
    void SetSearchText(const QString& text);
    bool OpenFirstIndexEntry();
    bool OpenFirstSearchResult();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContents();
    void BuildIndex();
    void EnsureIndexPage();
    void EnsureSearchPage();
    int ContentsPaneWidth() const;
    void FitScreen(QWindow* asking);
    void Display(uint32_t id);
    void FilterIndex(const QString& text);
    void Search(const QString& text);
    void OpenItem(QListWidgetItem* item);
    void Present();
    std::string TitleOf(uint16_t id) const;

    const Library library_;
    uint32_t current_ = 0;
    std::vector<uint32_t> history_;

    QPushButton* back_ = nullptr;
    bool sized_ = false;
    QSplitter* splitter_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* indexPage_ = nullptr;
    QWidget* searchPage_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QListWidget* index_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QListWidget* results_ = nullptr;
    PanelBrowser* text_ = nullptr;
};

}  // namespace help
