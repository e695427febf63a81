#pragma once
// The file dialog on screen: Qt's own (not the desktop's) dialog, so that it
// can carry a Help button.

#include <QFileDialog>
#include <functional>

#include "platform/pmfiledlg.h"

class FileDialogWidget : public QFileDialog {
    Q_OBJECT
public:
    // Set up from the request: title, OK text, open or save, the folder,
    // filter and name of szFullFile, and the Help button.
    FileDialogWidget(QWidget* parent, const FILEDLG& request);

    std::function<void()> helpRequested;

protected:
    // A name longer than the request's buffer is refused here, with a word
    // to the user, rather than cut.
    void accept() override;
};
