#pragma once
// The notebook control as a widget: draws the pages, tabs, status line and
// page buttons of its model and turns clicks and keys into requests to turn
// to a page. The window services behind BKM_ messages do the turning.

#include <QWidget>
#include <functional>

#include "platform/notebook/NotebookLayout.h"
#include "platform/notebook/NotebookModel.h"

class NotebookWidget : public QWidget {
    Q_OBJECT
public:
    explicit NotebookWidget(ULONG style);
    ~NotebookWidget() override;

    NotebookModel& Model() { return model_; }
    const NotebookModel& Model() const { return model_; }
    NotebookDimensions& Dimensions() { return dims_; }
    const NotebookDimensions& Dimensions() const { return dims_; }
    NotebookLayout Layout(QSize size) const;

    // A click, a page button or a key asks to turn to a page; byTab when
    // the page was chosen by its tab.
    std::function<void(ULONG pageId, bool byTab)> turnRequested;
    // The page area moved or changed its size, or the notebook was shown.
    std::function<void()> pageAreaChanged;

    // The page the key would turn to (Alt+letter: the next tab after the top
    // page with that mnemonic), 0 for none.
    ULONG PageForMnemonic(QChar letter) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RequestTurn(ULONG pageId, bool byTab = false);
    void TurnByTab(const std::vector<int>& tabs, int step);
    bool HandleBookKey(QKeyEvent* key, bool inside);
    int TextHeight() const;

    ULONG style_;
    NotebookModel model_;
    NotebookDimensions dims_;
};
