#pragma once
// The file dialog on screen: the desktop's own where it has one, else Qt's,
// which carries the Help button.

#include <QFileDialog>
#include <QFileIconProvider>
#include <functional>

#include "platform/pmfiledlg.h"

// Names each file's type and icon from its name alone: reading a file's
// contents to guess them blocks for good on a FIFO or on /proc/kmsg.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// Whether Qt's own dialog is used even where the desktop offers one
// (pmtest::KeepToolkitFileDialog).
bool KeepsToolkitFileDialog();

// Where a dialog without a folder of its own starts: the user's documents
// folder, else the home folder.
QString DefaultDialogFolder();

class FileDialogWidget : public QFileDialog {
    Q_OBJECT
public:
    // Set up from the request: title, OK text, open or save, the folder,
    // filter and name of szFullFile, and the Help button.
    FileDialogWidget(QWidget* parent, const FILEDLG& request);

    std::function<void()> helpRequested;

private:
    void GivePlacesRoom();

    NameOnlyIconProvider icons_;
    bool placesSized_ = false;

protected:
    // A name longer than the request's buffer is refused here, with a word
    // to the user, rather than cut.
    void accept() override;
    void showEvent(QShowEvent* event) override;
};
