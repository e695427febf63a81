#pragma once
// Frame windows: standard windows, their frame controls, and the widget
// that frames and dialogs share.

#include <QPoint>
#include <QWidget>

class QPushButton;

#include "platform/win/Window.h"

struct FrameData : WindowExtension {
    ULONG flags = 0;   // FCF_
    HWND client = 0;
};

class FrameWidget : public QWidget {
public:
    // A top-level window when parent is null, else a child drawn with its own
    // title bar and border (a standard window) or without (a dialog page).
    FrameWidget(QWidget* parent, Qt::WindowFlags flags);

    void BeginKeyboardMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Edge { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, Title = 16 };
    int EdgeAt(const QPoint& pos) const;
    void EndKeyboardMove(bool keep);

    int dragEdges = None;
    QPoint dragStart;
    QRect dragGeometry;
    bool keyboardMove = false;
    QPoint moveStart;
};

// A dialog is a frame made from a dialog template.
struct DialogData : FrameData {
    ULONG dialogId = 0;
    bool dismissed = false;
    ULONG dismissResult = 0;
};

FrameData* FrameDataOf(Window& w);
DialogData* DialogDataOf(Window& w);  // null for a window that is no dialog
bool IsDialog(const Window& w);
// The push button that Enter presses in a dialog or a window of a registered
// class: the focused one inside it, else its default one (BS_DEFAULT).
QPushButton* ButtonForEnter(Window& window);
// Border and title bar heights of a frame drawn by the platform (a child frame).
int FrameBorder(const Window& frame);
int FrameTitleHeight(const Window& frame);
// Places the frame controls and the client inside the frame.
void LayoutFrame(Window& frame);
// The window commands of the system menu, for frames and dialogs alike.
void SystemCommand(Window& frame, USHORT command);
// Creates the title bar control (FID_TITLEBAR) of a frame or dialog.
HWND CreateTitleBar(Window& frame, PCSZ title);
