/*
 * Runs a file dialog as one blocking call. WinFileDlg makes a window whose messages go to the
 * request's procedure, lets that procedure initialise, then takes the answer from the modal
 * handler or from a FileDialogWidget run in a loop, and destroys the window before returning. The
 * FileDialogState on the window joins the two halves: the window procedure finds the request
 * through it, and WinDefFileDlgProc finds the widget to reject. The chosen name travels back in
 * szFullFile and the button in lReturn.
 */
#include <QPointer>
#include <cstring>

#include "platform/filedlg/FileDlg.h"
#include "platform/filedlg/FileDlgWidget.h"
#include "platform/pmfiledlg.h"
#include "platform/pmwin.h"
#include "platform/testing/Testing.h"
#include "platform/text/Text.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/Window.h"

namespace {

// The file dialog's window is of a class of its own; the widget the user
// sees is Qt's dialog, kept beside it for as long as it runs.
const PCSZ FileDialogClass = reinterpret_cast<PCSZ>(0xFFFF0F01);

struct FileDialogState : WindowExtension {
    explicit FileDialogState(FILEDLG* request) : request(request) {}
    FILEDLG* request;
    // Becomes null by itself when the dialog is deleted, so a WM_CLOSE that arrives afterwards
    // finds no widget to reject rather than a dangling pointer.
    QPointer<FileDialogWidget> dialog;
};

// Gives null for a handle that no longer names a window as well as for a window with another
// extension; RunOnScreen relies on the first to notice that its window has gone.
FileDialogState* StateOf(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<FileDialogState*>(w->extension.get()) : nullptr;
}

// ctlData is the FILEDLG that WinFileDlg passes on creation. It is kept by pointer, so the request
// must outlive the window. The plain QWidget only stands for the window; the visible dialog is
// made later, in RunOnScreen.
QWidget* CreateFileDialogWindow(Window& self, const void* ctlData, const PRESPARAMS*)
{
    self.extension = std::make_unique<FileDialogState>(static_cast<FILEDLG*>(const_cast<void*>(ctlData)));
    return new QWidget;
}

// Everything but the window's own creation goes to the program's procedure.
MRESULT FileDialogWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_CREATE)
        return nullptr;
    const FileDialogState* state = StateOf(hwnd);
    if (state && state->request && state->request->pfnDlgProc)
        return state->request->pfnDlgProc(hwnd, msg, mp1, mp2);
    return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

void RegisterFileDialogClass()
{
    static bool registered = false;
    if (!registered) {
        RegisterBuiltinClass(FileDialogClass, CreateFileDialogWindow, FileDialogWindowProc);
        registered = true;
    }
}

// Climbs from the owner through its parents to the first window that has a widget, and takes that
// widget's top-level window. Null leaves the dialog without a parent.
QWidget* OwnerWidget(HWND owner)
{
    for (Window* w = WindowFromHandle(owner); w; w = WindowFromHandle(w->parent)) {
        if (w->widget)
            return w->widget->window();
    }
    return nullptr;
}

LONG RunOnScreen(HWND hwnd, HWND owner, FILEDLG& request)
{
    FileDialogState* state = StateOf(hwnd);
    if (!state)
        return DID_CANCEL;
    auto* dialog = new FileDialogWidget(OwnerWidget(owner), request);
    state->dialog = dialog;
    dialog->helpRequested = [hwnd] { WinSendMsg(hwnd, FDM_HELP, nullptr, nullptr); };
    dialog->setWindowModality(Qt::ApplicationModal);
    bool done = false;
    int result = QDialog::Rejected;
    // The lambda writes to locals of this call. That holds because the dialog is its context
    // object and is deleted before the function returns, which ends the connection.
    QObject::connect(dialog, &QDialog::finished, dialog, [&](int r) {
        result = r;
        done = true;
    });
    // open() returns at once; the loop below is what makes the caller wait.
    dialog->open();
    // A quit request or the window going away ends the dialog as Cancel.
    RunLoopUntil([&] { return done || !StateOf(hwnd); });
    // OK is reported only once the name is stored. An accepted name that does not fit leaves the
    // outcome at Cancel and szFullFile as it was.
    LONG outcome = DID_CANCEL;
    if (done && result == QDialog::Accepted) {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty() && StoreFileName(files.first(), request.szFullFile, sizeof request.szFullFile))
            outcome = DID_OK;
    }
    delete dialog;
    return outcome;
}

bool& KeepToolkitDialog()
{
    static bool keep = false;
    return keep;
}

}  // namespace

namespace pmtest {

void KeepToolkitFileDialog(bool keep)
{
    KeepToolkitDialog() = keep;
}

}  // namespace pmtest

bool KeepsToolkitFileDialog()
{
    return KeepToolkitDialog();
}

HWND WinFileDlg(HWND, HWND hwndOwner, FILEDLG* pfild)
{
    if (!pfild) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    if (pmtest::ShouldFail("WinFileDlg")) {
        SetLastError(PMERR_CALL_FAILED);
        return 0;
    }
    RegisterFileDialogClass();
    const HWND hwnd = CreateWindowOfClass(HWND_DESKTOP, FileDialogClass, pfild->pszTitle, 0, 0, 0, 0, 0, hwndOwner,
                                          pfild->usDlgId, pfild, nullptr);
    if (!hwnd)
        return 0;
    pfild->lReturn = 0;
    pfild->lSRC = 0;
    const QString title = pfild->pszTitle ? FromProgramText(pfild->pszTitle) : QString();
    pmtest::Events().push_back("filedlg " + title.toStdString());
    // Sent before the widget is built, so a file name or button text that the procedure puts into
    // the request here still reaches the FileDialogWidget constructor.
    WinSendMsg(hwnd, WM_INITDLG, nullptr, MPFROMP(pfild));

    pmtest::ModalRequest request;
    request.kind = pmtest::ModalRequest::FileDialog;
    request.hwnd = hwnd;
    request.id = pfild->usDlgId;
    request.caption = title.toStdString();
    request.fileDlg = pfild;
    HWND result = hwnd;
    if (const std::optional<ULONG> answer = AskModalHandler(request)) {
        // A name without its terminator would be read beyond the field.
        if (*answer == DID_OK && !memchr(pfild->szFullFile, '\0', sizeof pfild->szFullFile)) {
            pfild->szFullFile[0] = '\0';
            SetLastError(PMERR_INVALID_PARAMETER);
            result = 0;
        } else {
            pfild->lReturn = static_cast<LONG>(*answer);
        }
    } else {
        pfild->lReturn = RunOnScreen(hwnd, hwndOwner, *pfild);
    }
    // The program's procedure may have destroyed the window already. Either way the handle
    // returned no longer names a window; it only tells success from 0.
    if (WindowFromHandle(hwnd))
        WinDestroyWindow(hwnd);
    return result;
}

// A program's procedure has to pass WM_CLOSE and the cancel command on to here, or the dialog
// stays open. Rejecting emits finished, which ends the loop in RunOnScreen.
MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_CLOSE:
        if (FileDialogState* state = StateOf(hwnd); state && state->dialog)
            state->dialog->reject();
        return nullptr;
    case WM_COMMAND:
        if (SHORT1FROMMP(mp1) == DID_CANCEL) {
            if (FileDialogState* state = StateOf(hwnd); state && state->dialog)
                state->dialog->reject();
        }
        return nullptr;
    case FDM_HELP:
    case WM_INITDLG:
        return nullptr;
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}
