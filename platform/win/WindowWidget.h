#pragma once
// The widget of a window of a registered class, and the watch kept on
// every window's widget.

#include <QWidget>

// Shows what the window procedure painted into the window's backing image.
class WindowWidget : public QWidget {
public:
    WindowWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused or default push button of the window, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
};

// Follows moves and resizes made by Qt (the user, a layout) and offers F1 to the help.
void WatchWidget(QWidget* widget);
