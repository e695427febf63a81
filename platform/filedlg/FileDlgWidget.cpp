#include "platform/filedlg/FileDlgWidget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

#include "platform/filedlg/FileDlg.h"
#include "platform/ini/Profile.h"
#include "platform/text/Text.h"
#include "platform/win/Window.h"

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), QFileIconProvider::icon(QAbstractFileIconProvider::File));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileDialog::tr("Folder");
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

QString DefaultDialogFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The toolkit's dialog reads and keeps its history as it is made and
// destroyed; it goes with the program's settings.
static QWidget* KeepingSettingsWithTheProgram(QWidget* parent)
{
    KeepToolkitSettingsWithTheProgram();
    return parent;
}

FileDialogWidget::FileDialogWidget(QWidget* parent, const FILEDLG& request)
    : QFileDialog(KeepingSettingsWithTheProgram(parent))
{
    const bool save = (request.fl & FDS_SAVEAS_DIALOG) != 0;
    // The desktop's own dialog where it offers one (it has no Help button;
    // F1 and the help index still lead to the panel). Tests keep Qt's, whose
    // widgets they can reach.
    setOption(QFileDialog::DontUseNativeDialog, KeepsToolkitFileDialog());
    // The program asks its own question about an existing file.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setIconProvider(&icons_);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.pszTitle)
        setWindowTitle(FromProgramText(request.pszTitle));
    if (request.pszOKButton && *request.pszOKButton)
        setLabelText(QFileDialog::Accept, MnemonicText(request.pszOKButton));

    const FileDialogStart start = ParseInitialFileName(request.szFullFile, sizeof request.szFullFile, DefaultDialogFolder());
    setDirectory(start.directory);
    if (!start.filter.isEmpty()) {
        // The request's type names its files: "Quizzle profiles (*.prf)".
        const QString type = request.pszIType && *request.pszIType ? FromProgramText(request.pszIType) : QString();
        setNameFilters({type.isEmpty() ? start.filter : type + QStringLiteral(" (") + start.filter + QLatin1Char(')'),
                        tr("All files (*)")});
        // "anna" is saved as "anna.prf" when the filter is "*.prf".
        if (save && start.filter.startsWith(QLatin1String("*.")) && start.filter.indexOf(QLatin1Char('*'), 1) < 0 &&
            !start.filter.contains(QLatin1Char('?')))
            setDefaultSuffix(start.filter.mid(2));
    }
    if (!start.fileName.isEmpty())
        selectFile(start.fileName);

    // Long file names and type names get room, within the screen.
    if (auto* view = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        view->header()->setMinimumSectionSize(fontMetrics().averageCharWidth() * 8);
        view->header()->resizeSection(0, fontMetrics().averageCharWidth() * 36);
    }
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        resize(QSize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30).boundedTo(room));
    }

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

// The places beside the file list ("Computer", the home folder) show their
// names whole; a user who drags the divider wider keeps that width.
void FileDialogWidget::GivePlacesRoom()
{
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* places = findChild<QListView*>(QStringLiteral("sidebar"));
    if (!splitter || !places || splitter->count() < 2)
        return;
    const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                       places->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, places);
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // The file list keeps at least half.
    const int width = std::min(wanted, total / 2);
    if (sizes.value(0) < width)
        splitter->setSizes({width, total - width});
}

// The divider stands where it will only once the dialog is laid out for showing.
void FileDialogWidget::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    if (!placesSized_) {
        placesSized_ = true;
        GivePlacesRoom();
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
