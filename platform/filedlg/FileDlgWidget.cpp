#include "platform/filedlg/FileDlgWidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "platform/filedlg/FileDlg.h"
#include "platform/text/Text.h"
#include "platform/win/Window.h"

FileDialogWidget::FileDialogWidget(QWidget* parent, const FILEDLG& request) : QFileDialog(parent)
{
    const bool save = (request.fl & FDS_SAVEAS_DIALOG) != 0;
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The program asks its own question about an existing file.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.pszTitle)
        setWindowTitle(FromCp437(request.pszTitle));
    if (request.pszOKButton && *request.pszOKButton)
        setLabelText(QFileDialog::Accept, MnemonicText(request.pszOKButton));

    const FileDialogStart start = ParseInitialFileName(request.szFullFile, sizeof request.szFullFile, QDir::currentPath());
    setDirectory(start.directory);
    if (!start.filter.isEmpty())
        setNameFilters({start.filter, QStringLiteral("*")});
    if (!start.fileName.isEmpty())
        selectFile(start.fileName);

    if (request.fl & FDS_HELPBUTTON) {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (buttons) {
            QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
            help->setAutoDefault(false);
            connect(help, &QPushButton::clicked, this, [this] {
                if (helpRequested)
                    helpRequested();
            });
        }
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        connect(f1, &QShortcut::activated, this, [this] {
            if (helpRequested)
                helpRequested();
        });
    }
}

void FileDialogWidget::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty() && !QFileInfo(files.first()).isDir()) {
        char probe[FDLG_MAXPATH];
        if (!StoreFileName(files.first(), probe, sizeof probe)) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("The full name of this file is too long: at most %1 bytes fit, folders "
                                    "included. Choose a shorter name or another folder.")
                                     .arg(FDLG_MAXPATH - 1));
            return;
        }
    }
    QFileDialog::accept();
}
