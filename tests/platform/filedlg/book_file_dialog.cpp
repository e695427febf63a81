/*
 * Tests the file dialog from several sides. With a modal handler set, WinFileDlg asks the handler
 * instead of a user, which shows how the request, the result code and the dialog procedure work
 * together. Without one the real dialog opens, and a zero-delay timer operates it from inside its
 * modal loop. FileDialogSetup builds the widget directly to look at its options, filters, folders
 * and type names, and further tests check how the name field is parsed and stored. The request fd
 * and the list of recorded procedure calls are reset before each test that uses the dialog
 * fixture.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QSplitter>
#include <QListView>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dos/book_files.h"
#include "platform/filedlg/FileDlg.h"
#include "platform/filedlg/FileDlgWidget.h"
#include "platform/platform.h"

namespace {

struct ProcCall {
    HWND hwnd;
    ULONG msg;
    MPARAM mp2;
};

// A dialog procedure is a plain function with no place for a test's own data, so its calls are
// gathered in one list for the whole program. SetUp empties it.
std::vector<ProcCall>& Calls()
{
    static std::vector<ProcCall> calls;
    return calls;
}

// Notes the message before passing it on, so calls nested inside the default procedure come later
// in the list. FDM_HELP is answered here with null and does not reach the default.
MRESULT RecordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Calls().push_back({hwnd, msg, mp2});
    if (msg == FDM_HELP)
        return nullptr;
    return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

class FileDialogTest : public ScratchFolder {
protected:
    // The base SetUp comes first because the settings folder below is the scratch folder. The
    // queue needs the handle from WinInitialize, and TearDown gives both back in the opposite
    // order.
    void SetUp() override
    {
        ScratchFolder::SetUp();
        hab = WinInitialize(0);
        ASSERT_NE(hab, 0u);
        hmq = WinCreateMsgQueue(hab, 0);
        // Keeps Qt's own dialog, whose buttons and models the tests can reach as child objects.
        pmtest::KeepToolkitFileDialog(true);
        // The toolkit's dialog keeps its history; here it goes to the scratch folder.
        pmtest::UseSettingsFolder(folder.c_str());
        Calls().clear();
        pmtest::Events().clear();
        fd = FILEDLG{};
        fd.cbSize = sizeof fd;
        fd.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG;
        fd.pszTitle = title;
        fd.pszOKButton = title;
        fd.pfnDlgProc = RecordingProc;
        strcpy(fd.szFullFile, "*.Prf");
    }
    void TearDown() override
    {
        // Handlers may hold references to a test's local variables, so none may stay set after the
        // test.
        pmtest::SetModalHandler(nullptr);
        pmtest::KeepToolkitFileDialog(false);
        pmtest::UseSettingsFolder(nullptr);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
        ScratchFolder::TearDown();
    }

    HAB hab = 0;
    HMQ hmq = 0;
    FILEDLG fd{};
    char title[8] = "Open";
};

TEST_F(FileDialogTest, TheHandlerChoosesAFile)
{
    HWND seen = 0;
    pmtest::SetModalHandler([&](const pmtest::ModalRequest& r) -> ULONG {
        EXPECT_EQ(r.kind, pmtest::ModalRequest::FileDialog);
        EXPECT_EQ(r.fileDlg, &fd);
        EXPECT_EQ(r.caption, "Open");
        EXPECT_STREQ(r.fileDlg->szFullFile, "*.Prf");
        // The window exists while the handler runs; after the return the handle is only a number,
        // as the WinIsWindow check shows.
        seen = r.hwnd;
        strcpy(r.fileDlg->szFullFile, "/home/pupil/tom.prf");
        return DID_OK;
    });
    const HWND dialog = WinFileDlg(HWND_DESKTOP, 0, &fd);
    EXPECT_NE(dialog, 0u);
    EXPECT_EQ(dialog, seen);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_STREQ(fd.szFullFile, "/home/pupil/tom.prf");
    EXPECT_EQ(pmtest::Events(), std::vector<std::string>{"filedlg Open"});
    EXPECT_FALSE(WinIsWindow(hab, dialog));
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front().msg, static_cast<ULONG>(WM_INITDLG));
    EXPECT_EQ(Calls().front().mp2, &fd);
}

TEST_F(FileDialogTest, CancelLeavesTheNameAlone)
{
    pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return DID_CANCEL; });
    // Cancelling is no failure of the call: it still returns a handle, and lReturn holds the
    // difference.
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);
    EXPECT_STREQ(fd.szFullFile, "*.Prf");
}

TEST_F(FileDialogTest, HelpReachesTheDialogProcedure)
{
    pmtest::SetModalHandler([](const pmtest::ModalRequest& r) -> ULONG {
        EXPECT_EQ(WinSendMsg(r.hwnd, FDM_HELP, nullptr, nullptr), nullptr);
        return DID_CANCEL;
    });
    const HWND dialog = WinFileDlg(HWND_DESKTOP, 0, &fd);
    const auto help = std::find_if(Calls().begin(), Calls().end(), [](const ProcCall& c) { return c.msg == FDM_HELP; });
    ASSERT_NE(help, Calls().end());
    EXPECT_EQ(help->hwnd, dialog);
}

TEST_F(FileDialogTest, WithoutAProcedureTheDefaultAnswersHelp)
{
    fd.pfnDlgProc = nullptr;
    // Starts at 1 so that the null expected below can only be an answer that came.
    MRESULT answer = reinterpret_cast<MRESULT>(1);
    pmtest::SetModalHandler([&](const pmtest::ModalRequest& r) -> ULONG {
        answer = WinSendMsg(r.hwnd, FDM_HELP, nullptr, nullptr);
        return DID_CANCEL;
    });
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_EQ(answer, nullptr);
}

TEST_F(FileDialogTest, TheTitleIsShownInItsOwnCharacters)
{
    // The ÷ of the source is the two UTF-8 bytes C3 B7 expected in the event.
    char fraction[] = "Fraction ÷";
    fd.pszTitle = fraction;
    pmtest::SetModalHandler([](const pmtest::ModalRequest&) -> ULONG { return DID_CANCEL; });
    WinFileDlg(HWND_DESKTOP, 0, &fd);
    EXPECT_EQ(pmtest::Events(), std::vector<std::string>{"filedlg Fraction \xC3\xB7"});
}

TEST_F(FileDialogTest, ForcedFailureRunsNothing)
{
    bool asked = false;
    pmtest::SetModalHandler([&](const pmtest::ModalRequest&) -> ULONG {
        asked = true;
        return DID_OK;
    });
    pmtest::FailCall("WinFileDlg", 1);
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(pmtest::Events().empty());
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, 0, nullptr), 0u);
}

TEST_F(FileDialogTest, AnUnterminatedAnswerIsAFailure)
{
    pmtest::SetModalHandler([](const pmtest::ModalRequest& r) -> ULONG {
        // Fills the whole array so that no terminator is left. The call must not pass such a name
        // on: it returns 0 and empties the field.
        memset(r.fileDlg->szFullFile, 'a', sizeof r.fileDlg->szFullFile);
        return DID_OK;
    });
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_NE(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile[0], '\0');
}

// The dialog on screen, driven from inside its own modal loop.
TEST_F(FileDialogTest, OnScreenTheChosenFileComesBackFullyQualified)
{
    Write("tom.prf", "x");
    strcpy(fd.szFullFile, Path("tom.prf").c_str());
    bool helped = false;
    // The timer can fire only when WinFileDlg runs its modal loop. The references it captures stay
    // valid, since the call does not return before the dialog is closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FileDialogWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->button(QDialogButtonBox::Help), nullptr);
        buttons->button(QDialogButtonBox::Help)->click();
        helped = std::any_of(Calls().begin(), Calls().end(), [](const ProcCall& c) { return c.msg == FDM_HELP; });
        // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_TRUE(helped);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(std::string(fd.szFullFile), Path("tom.prf"));
}

TEST_F(FileDialogTest, OnScreenCloseMeansCancel)
{
    strcpy(fd.szFullFile, Path("*.prf").c_str());
    QTimer::singleShot(0, [&] {
        ASSERT_FALSE(Calls().empty());
        // The first recorded call supplies the dialog's handle, since WinFileDlg returns it only
        // when the dialog is over.
        WinSendMsg(Calls().front().hwnd, WM_CLOSE, nullptr, nullptr);
    });
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);
}

class FileDialogSetup : public FileDialogTest {
protected:
    // The widget is built straight from fd without a modal loop, so a test changes fd before
    // calling this.
    std::unique_ptr<FileDialogWidget> Make() { return std::make_unique<FileDialogWidget>(nullptr, fd); }
};

TEST_F(FileDialogSetup, SaveAsNeitherAsksAboutOverwritingNorUsesTheDesktopDialog)
{
    char save[] = "Save";
    fd.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB;
    fd.pszTitle = save;
    fd.pszOKButton = save;
    const auto dialog = Make();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->windowTitle(), "Save");
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Save");
}

TEST_F(FileDialogSetup, OutsideTestsTheDesktopsOwnDialogIsAskedFor)
{
    pmtest::KeepToolkitFileDialog(false);
    EXPECT_FALSE(Make()->testOption(QFileDialog::DontUseNativeDialog));
}

// The files of the starting pattern go by the request's name for them.
struct NamedFilter {
    const char* name;
    const char* type;
    const char* pattern;
    QStringList filters;
};

class NamedFilterTest : public FileDialogSetup, public ::testing::WithParamInterface<NamedFilter> {};

TEST_P(NamedFilterTest, TheFilterCarriesItsName)
{
    CHAR type[40];
    snprintf(type, sizeof(type), "%s", GetParam().type);
    // An empty type stands for a request that names none; the pattern then serves as the filter's
    // whole text. With a type, "sheet.pdf" and "PDF files" give "PDF files (*.pdf)".
    fd.pszIType = GetParam().type[0] != '\0' ? type : nullptr;
    snprintf(fd.szFullFile, sizeof(fd.szFullFile), "%s", GetParam().pattern);
    EXPECT_EQ(Make()->nameFilters(), GetParam().filters);
}

INSTANTIATE_TEST_SUITE_P(
    FileDialog, NamedFilterTest,
    ::testing::Values(NamedFilter{"Profiles", "Quizzle profiles", "*.prf", {"Quizzle profiles (*.prf)", "All files (*)"}},
                      NamedFilter{"Pdf", "PDF files", "sheet.pdf", {"PDF files (*.pdf)", "All files (*)"}},
                      NamedFilter{"Unnamed", "", "*.prf", {"*.prf", "All files (*)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogSetup, OpenWantsAnExistingFileInTheDocumentsFolderNotTheWorkingFolder)
{
    std::filesystem::create_directory(Path("Documents"));
    // HOME and the configuration folder point into the scratch folder while the dialog is made, so
    // the user's own settings cannot name another documents folder. HOME is set back before the
    // checks.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(folder.string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("config")));
    const auto dialog = Make();
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(Path("Documents")));
    EXPECT_TRUE(dialog->nameFilters().contains("*.prf"));
    EXPECT_NE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help), nullptr);
}

TEST_F(FileDialogSetup, WithoutADocumentsFolderTheHomeFolder)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(folder.string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("config")));
    // No Documents folder is made here, so the start falls back to HOME itself.
    const auto dialog = Make();
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(folder.string()));
}

TEST_F(FileDialogSetup, AStartingNameKeepsItsFilterAndSaveAddsItsExtension)
{
    fd.fl = FDS_SAVEAS_DIALOG;
    strcpy(fd.szFullFile, Path("anna.prf").c_str());
    const auto dialog = Make();
    EXPECT_EQ(dialog->nameFilters().value(0), "*.prf");
    // The extension comes from the starting name: anna.prf gives prf, which Qt adds to a typed
    // name that has none.
    EXPECT_EQ(dialog->defaultSuffix(), "prf");
}

TEST_F(FileDialogSetup, OpenAddsNoExtension)
{
    EXPECT_EQ(Make()->defaultSuffix(), "");
}

// A file's contents are never read to name its type: reading blocks for
// good on a FIFO or on files such as /proc/kmsg.
TEST_F(FileDialogSetup, TypesComeFromNamesOnly)
{
    // The contents look like a PDF, so a lookup by content would call both files that. By name
    // alone, notes has no known type and falls to the general octet-stream.
    Write("notes", "%PDF-1.4\n");
    Write("sheet.prf", "%PDF-1.4\n");
    const NameOnlyIconProvider provider;
    EXPECT_EQ(provider.type(QFileInfo(QString::fromStdString(Path("notes")))),
              QMimeDatabase().mimeTypeForName("application/octet-stream").comment());
    EXPECT_NE(provider.type(QFileInfo(QString::fromStdString(Path("sheet.prf")))),
              QMimeDatabase().mimeTypeForName("application/pdf").comment());
}

TEST_F(FileDialogSetup, AFolderHoldingAFifoIsListedWithoutBlocking)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    Write("tom.prf", "x");
    strcpy(fd.szFullFile, Path("*").c_str());
    // Should a read block after all, the test ends instead of hanging.
    alarm(30);
    const auto dialog = Make();
    // FIFOs are system files, which the list shows only when asked to.
    dialog->setFilter(dialog->filter() | QDir::System);
    dialog->show();
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QModelIndex pipe;
    QElapsedTimer waited;
    waited.start();
    // The model reads the folder in a worker thread and reports through events, so they are pumped
    // for up to 10 seconds.
    while (!pipe.isValid() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        pipe = model->index(QString::fromStdString(Path("pipe")));
        // Both pipe and tom.prf have to be there; with one row so far the index is dropped and the
        // wait goes on.
        if (pipe.isValid() && model->rowCount(pipe.parent()) < 2)
            pipe = QModelIndex();
        if (!pipe.isValid())
            QThread::msleep(5);
    }
    ASSERT_TRUE(pipe.isValid());
    const QModelIndex parent = pipe.parent();
    // Text and icon of each cell are fetched, since it is in answering these that a model could
    // look into a file.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            model->data(model->index(row, column, parent), Qt::DisplayRole);
            model->data(model->index(row, column, parent), Qt::DecorationRole);
        }
    }
    dialog->hide();
    // Calls off the alarm, which would otherwise end the program in a later test.
    alarm(0);
}

TEST_F(FileDialogTest, OnScreenSaveAsOfANameWithoutExtensionGivesAPrfFile)
{
    char save[] = "Save as";
    fd.fl = FDS_SAVEAS_DIALOG;
    fd.pszTitle = save;
    strcpy(fd.szFullFile, Path("*.prf").c_str());
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FileDialogWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The name has no extension; the suffix prf comes from the starting pattern *.prf.
        dialog->selectFile("anna");
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, 0, &fd), 0u);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(std::string(fd.szFullFile), Path("anna.prf"));
}

TEST_F(FileDialogSetup, NoHelpButtonUnlessAskedFor)
{
    fd.fl = FDS_OPEN_DIALOG;
    EXPECT_EQ(Make()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help), nullptr);
}

TEST_F(FileDialogSetup, ANameTooLongForTheFieldIsRefusedWithAWord)
{
    const auto dialog = Make();
    // fd asks for an open dialog, which takes existing files only and would turn the name down for
    // being missing, not for its length.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(QString::fromStdString(Path(std::string(FDLG_MAXPATH, 'n'))));
    QString warning;
    // The warning box runs a loop of its own inside accept. The timer fires there, keeps the text
    // and closes the box, without which accept would not return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->close();
        }
    });
    static_cast<QDialog*>(dialog.get())->accept();
    EXPECT_TRUE(warning.contains("too long")) << warning.toStdString();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

struct StartCase {
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    const char* field;  // "@" stands for the scratch folder
    const char* directory;
    const char* fileName;
    const char* filter;
};

class FileDialogStartFrom : public ScratchFolder, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FileDialogStartFrom, TheNameField)
{
    std::filesystem::create_directory(Path("sub"));
    const StartCase& c = GetParam();
    const QString base = QString::fromStdString(folder.string());
    const auto expand = [&](const char* text) { return QString(text).replace("@", base); };
    const QByteArray field = expand(c.field).toUtf8();
    // base takes the part of the current folder: relative names count from it, and it replaces a
    // folder that does not exist, as /no/such/folder/tom.prf becomes tom.prf in base. Filters come
    // out in lower case, *.Prf as *.prf.
    const FileDialogStart start = ParseInitialFileName(field.constData(), CCHMAXPATH, base);
    EXPECT_EQ(start.directory, expand(c.directory));
    EXPECT_EQ(start.fileName, c.fileName);
    EXPECT_EQ(start.filter, c.filter);
}

INSTANTIATE_TEST_SUITE_P(
    Book, FileDialogStartFrom,
    ::testing::Values(StartCase{"PatternInTheCurrentFolder", "*.Prf", "@", "", "*.prf"},
                      StartCase{"Empty", "", "@", "", ""},
                      StartCase{"FullPath", "@/sub/tom.prf", "@/sub", "tom.prf", "*.prf"},
                      StartCase{"RelativeName", "tom.prf", "@", "tom.prf", "*.prf"},
                      StartCase{"MissingFolder", "/no/such/folder/tom.prf", "@", "tom.prf", "*.prf"},
                      StartCase{"NameWithoutExtension", "@/tom", "@", "tom", ""},
                      StartCase{"AFolder", "@/sub", "@/sub", "", ""},
                      StartCase{"PatternInAFolder", "sub/*.PRF", "@/sub", "", "*.prf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileDialogName, StoresWhatFitsAndRefusesTheRest)
{
    char field[CCHMAXPATH];
    strcpy(field, "old");
    // One byte of the field goes to the terminator, so CCHMAXPATH letters are refused and leave
    // "old" in place, while one letter less just fits.
    EXPECT_FALSE(StoreFileName(QString(CCHMAXPATH, 'a'), field, sizeof field));
    EXPECT_STREQ(field, "old");
    EXPECT_TRUE(StoreFileName(QString(CCHMAXPATH - 1, 'a'), field, sizeof field));
    EXPECT_EQ(strlen(field), static_cast<size_t>(CCHMAXPATH - 1));
    EXPECT_TRUE(StoreFileName(QString::fromUtf8("/tmp/gr\xC3\xBC\xC3\x9F.prf"), field, sizeof field));
    EXPECT_STREQ(field, "/tmp/gr\xC3\xBC\xC3\x9F.prf");
}

}  // namespace
// Each place gets the width its own item asks for, so none is elided.
TEST_F(FileDialogSetup, ThePlacesBesideTheListShowTheirNamesWhole)
{
    // The dialog keeps its divider in the toolkit's settings; start afresh.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Path("config")));
    const auto dialog = Make();
    qunsetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directory(Path("Worksheets for the whole class"));
    dialog->setSidebarUrls({QUrl::fromLocalFile(QString::fromStdString(folder.string())),
                            QUrl::fromLocalFile(QString::fromStdString(Path("Worksheets for the whole class")))});
    dialog->show();
    // Widths are settled only when the pending show and layout events have run.
    QApplication::processEvents();
    auto* places = dialog->findChild<QListView*>("sidebar");
    ASSERT_NE(places, nullptr);
    ASSERT_GT(places->model()->rowCount(), 0);
    // sizeHintForColumn is the width the widest item asks for; a narrower viewport would cut that
    // name short.
    EXPECT_GE(places->viewport()->width(), places->sizeHintForColumn(0));
    dialog->hide();
}
