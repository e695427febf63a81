/*
 * Builds dialogs from templates and runs them modally. WinLoadDlg creates the hidden frame, then
 * its controls, sends WM_INITDLG and shows the dialog if the template asks for it. WinProcessDlg
 * makes it modal and gets a result from the modal handler or the modal loop, while WinDismissDlg
 * stores the result in the DialogData and hides the window. WinDlgBox joins these steps and
 * destroys the dialog at the end. Program code runs in between and may destroy the dialog, so its
 * handle is looked up again after such calls.
 */
#include <QApplication>
#include <QShortcut>

#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "platform/testing/Testing.h"
#include "platform/text/FontMatch.h"
#include "platform/text/Text.h"
#include "platform/win/ExitList.h"
#include "platform/win/Frame.h"
#include "platform/win/HelpHook.h"
#include "platform/win/Menus.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTree.h"

namespace {

// A dialog's texts in the language in use; "#1" names an icon, no text.
PCSZ DialogText(const DLGTEMPLATE& tmpl, PCSZ text)
{
    if (!text || text[0] == '#')
        return text;
    // Templates without a context of their own share "Dialogs".
    return WinNlsText(tmpl.pszContext ? tmpl.pszContext : "Dialogs", text);
}

// Set by WinDlgBox for the one WinLoadDlg it makes.
bool LoadingModal = false;

bool IsDesktop(HWND hwnd)
{
    // Zero counts as the desktop, so a dialog loaded without a parent is a top-level one.
    return hwnd == 0 || hwnd == HWND_DESKTOP;
}

Qt::WindowFlags DialogFlags(ULONG flags)
{
    // CustomizeWindowHint switches off Qt's default title bar buttons; the close button then
    // appears just for dialogs with FCF_SYSMENU.
    Qt::WindowFlags qt = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (flags & FCF_SYSMENU)
        qt |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return qt;
}

HWND CreateDialogWindow(HWND parent, HWND owner, PFNWP proc, const DLGTEMPLATE& tmpl)
{
    const bool topLevel = IsDesktop(parent);
    Window* parentWindow = topLevel ? nullptr : WindowFromHandle(parent);
    // Checked before NewWindow, so a bad parent leaves no half-made window behind.
    if (!topLevel && (!parentWindow || !parentWindow->widget)) {
        SetLastError(PMERR_INVALID_HWND);
        return 0;
    }
    Window& w = NewWindow();
    const HWND hwnd = w.handle;
    w.classKey = ClassKeyOf(WC_FRAME);
    w.className = "#1";
    w.proc = proc ? proc : WinDefDlgProc;
    w.parent = topLevel ? HWND_DESKTOP : parent;
    // An unknown owner is dropped without an error; the dialog is still created.
    w.owner = WindowFromHandle(owner) ? owner : 0;
    w.id = tmpl.id;
    // The dialog starts hidden even if the template says visible. WinLoadDlg reads WS_VISIBLE from
    // the template again and shows it once the controls are in place.
    w.style = tmpl.flStyle & ~WS_VISIBLE;
    w.text = tmpl.pszTitle ? DialogText(tmpl, tmpl.pszTitle) : "";
    w.x = DialogUnitsToPixelsX(tmpl.x);
    w.y = DialogUnitsToPixelsY(tmpl.y);
    w.cx = std::max<LONG>(DialogUnitsToPixelsX(tmpl.cx), 0);
    w.cy = std::max<LONG>(DialogUnitsToPixelsY(tmpl.cy), 0);
    w.presFont = tmpl.pres.pszFontNameSize ? tmpl.pres.pszFontNameSize : "";
    w.pres = tmpl.pres;
    // The copied parameters must point at the window's own string, not the template's. Changing
    // presFont later without setting this pointer again could leave it dangling.
    w.pres.pszFontNameSize = w.presFont.empty() ? nullptr : w.presFont.c_str();
    auto data = std::make_unique<DialogData>();
    data->flags = tmpl.flCreateFlags;
    data->dialogId = tmpl.id;
    w.extension = std::move(data);
    LinkWindow(w);

    // A top-level dialog stays above the window that owns it.
    QWidget* ownerWidget = nullptr;
    // The owner may be a control deep inside a window; window() gives the top-level widget around
    // it, which becomes the Qt parent.
    if (const Window* o = WindowFromHandle(owner); topLevel && o && o->widget)
        ownerWidget = o->widget->window();
    auto* widget = new FrameWidget(topLevel ? ownerWidget : nullptr, topLevel ? DialogFlags(tmpl.flCreateFlags) : Qt::Widget);
    // Controls take the dialog's font unless they bring their own.
    widget->setFont(DialogFont());
    if (topLevel) {
        widget->setProperty("pmfixed", true);
        widget->setWindowTitle(FromProgramText(w.text.c_str()));
    }
    AttachWidget(w, widget);
    widget->setVisible(false);
    if (tmpl.flCreateFlags & FCF_TITLEBAR)
        CreateTitleBar(*WindowFromHandle(hwnd), WindowFromHandle(hwnd)->text.c_str());
    if (tmpl.flCreateFlags & FCF_SYSMENU) {
        CreateSystemMenu(*WindowFromHandle(hwnd));
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), widget);
        shortcut->setContext(Qt::WindowShortcut);
        // The shortcut keeps the handle and looks the dialog up when pressed. The menu opens at
        // the widget's top left corner.
        QObject::connect(shortcut, &QShortcut::activated, [hwnd] {
            if (Window* dialog = WindowFromHandle(hwnd); dialog && dialog->widget)
                ShowSystemMenu(*dialog, dialog->widget->mapToGlobal(QPoint(0, 0)));
        });
    }
    ApplyGeometry(*WindowFromHandle(hwnd));
    return hwnd;
}

// The first control that takes the focus from the keyboard.
HWND FirstTabStop(const Window& dialog)
{
    // The child list is walked from its end. A disabled control, or one whose widget refuses the
    // focus, is passed over even with WS_TABSTOP. The result is 0 when no control qualifies, and
    // WinLoadDlg then leaves the focus alone.
    for (auto it = dialog.children.rbegin(); it != dialog.children.rend(); ++it) {
        const Window* c = WindowFromHandle(*it);
        if (c && (c->style & WS_TABSTOP) && !(c->style & WS_DISABLED) && c->widget &&
            c->widget->focusPolicy() != Qt::NoFocus)
            return *it;
    }
    return 0;
}

}  // namespace

// A spin button, an entry field or a table has no text of its own: screen
// readers call it by the static text just before it in the template ("Min a").
static void NameByLabel(Window& control, const DLGTEMPLATE& tmpl, const DLGCONTROL& before)
{
    // The label must be the entry directly before the control in the template; anything in
    // between, or an empty label, leaves the control without this name.
    if (!control.widget ||
        !(IsClass(control, WC_SPINBUTTON) || IsClass(control, WC_ENTRYFIELD) || IsClass(control, WC_TABLE)) ||
        ClassKeyOf(before.pszClass) != ClassKeyOf(WC_STATIC) || !before.pszText || !*before.pszText)
        return;
    // The mnemonic mark is no part of the spoken name: "~Min a" is read as "Min a".
    control.widget->setAccessibleName(FromProgramText(DialogText(tmpl, before.pszText)).remove('~'));
}

HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE, ULONG idDlg, PVOID pCreateParams)
{
    // The flag is taken and cleared at once, before any early return. A dialog loaded from within
    // this call, say by the WM_INITDLG handler, must not find it still set.
    const bool modal = LoadingModal;
    LoadingModal = false;
    if (pmtest::ShouldFail("WinLoadDlg")) {
        SetLastError(PMERR_WINDOW_NOT_CREATED);
        return 0;
    }
    if (!WinQueryAnchorBlock(HWND_DESKTOP)) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return 0;
    }
    const DLGTEMPLATE* tmpl = FindDialogTemplate(idDlg);
    if (!tmpl) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    const HWND hwnd = CreateDialogWindow(hwndParent, hwndOwner, pfnDlgProc, *tmpl);
    if (!hwnd)
        return 0;
    // A template without a control table gives an empty dialog. The order of the entries matters,
    // since NameByLabel looks at the one before.
    for (ULONG i = 0; tmpl->pControls && i < tmpl->cControls; ++i) {
        const DLGCONTROL& c = tmpl->pControls[i];
        // Position and size are given in dialog units and converted one by one. The dialog is both
        // parent and owner of its controls, so it receives the push buttons' commands.
        const HWND control =
            CreateWindowOfClass(hwnd, c.pszClass, DialogText(*tmpl, c.pszText), c.flStyle, DialogUnitsToPixelsX(c.x),
                                DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.cx), DialogUnitsToPixelsY(c.cy), hwnd,
                                c.id, nullptr, &c.pres);
        // One failed control fails the whole dialog, and what was built so far is taken down. The
        // second test covers a dialog that went away while the control was being created.
        if (!control || !WindowFromHandle(hwnd)) {
            DestroyWindowTree(hwnd);
            SetLastError(PMERR_WINDOW_NOT_CREATED);
            return 0;
        }
        if (i > 0)
            NameByLabel(*WindowFromHandle(control), *tmpl, tmpl->pControls[i - 1]);
    }

    const HWND focus = FirstTabStop(*WindowFromHandle(hwnd));
    // Sent after all controls exist, so the procedure can fill them in. It gets the proposed focus
    // control in the first parameter and the caller's creation data in the second.
    const MRESULT focusSet = WinSendMsg(hwnd, WM_INITDLG, MPFROMHWND(focus), pCreateParams);
    Window* dialog = WindowFromHandle(hwnd);
    // The procedure may have destroyed the dialog during WM_INITDLG; there is nothing left to show
    // or return.
    if (!dialog)
        return 0;
    // A nonzero answer means that the procedure has set the focus itself, so its choice is kept.
    if (!focusSet && focus)
        WinSetFocus(HWND_DESKTOP, focus);
    if (tmpl->flStyle & WS_VISIBLE) {
        // A dialog loaded to run modally is made modal before it is first
        // mapped; changing a mapped window's modality maps it a second time.
        if (modal && dialog->widget && dialog->widget->isWindow())
            dialog->widget->setWindowModality(Qt::ApplicationModal);
        SetShown(*dialog, true);
    }
    return hwnd;
}

ULONG WinProcessDlg(HWND hwndDlg)
{
    Window* w = WindowFromHandle(hwndDlg);
    DialogData* dialog = w ? DialogDataOf(*w) : nullptr;
    if (!dialog) {
        SetLastError(PMERR_INVALID_HWND);
        return DID_ERROR;
    }
    // Clears an earlier dismissal, so that the same dialog can be processed more than once.
    dialog->dismissed = false;
    pmtest::Events().push_back("dialog " + std::to_string(dialog->dialogId));
    QWidget* widget = w->widget.data();
    const bool topLevel = widget && widget->isWindow();
    // Qt applies a new modality when a window is shown, so one already on screen is hidden first.
    // A dialog that WinLoadDlg made modal skips this and does not flicker.
    if (topLevel && widget->windowModality() != Qt::ApplicationModal) {
        widget->hide();
        widget->setWindowModality(Qt::ApplicationModal);
    }
    SetShown(*w, true);
    if (topLevel) {
        widget->raise();
        widget->activateWindow();
    }

    ULONG result = DID_ERROR;
    pmtest::ModalRequest request;
    request.kind = pmtest::ModalRequest::Dialog;
    request.hwnd = hwndDlg;
    request.id = dialog->dialogId;
    request.caption = FromProgramText(w->text.c_str()).toStdString();
    if (const auto answer = AskModalHandler(request)) {
        Window* after = WindowFromHandle(hwndDlg);
        // The handler may have dismissed the dialog itself, for example by pressing one of its
        // buttons; that result stands. Otherwise its answer is used to dismiss the dialog here.
        if (after && !DialogDataOf(*after)->dismissed)
            WinDismissDlg(hwndDlg, *answer);
        after = WindowFromHandle(hwndDlg);
        // If the dialog was destroyed meanwhile, its stored result went with it and the handler's
        // answer is returned as it is.
        result = after ? DialogDataOf(*after)->dismissResult : *answer;
    } else {
        result = RunModalLoop(*w);
    }
    // Takes the modality off while the widget is hidden, so that the dialog no longer blocks other
    // windows. It comes back on screen just when its window still counts as shown.
    if (Window* after = WindowFromHandle(hwndDlg); after && after->widget && topLevel) {
        after->widget->hide();
        after->widget->setWindowModality(Qt::NonModal);
        if (IsShown(*after))
            after->widget->show();
    }
    ArmExitList();
    return result;
}

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams)
{
    LoadingModal = true;
    const HWND hwnd = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
    LoadingModal = false;
    if (!hwnd)
        return DID_ERROR;
    const ULONG result = WinProcessDlg(hwnd);
    // The dialog's procedure may already have destroyed it. The result was copied out before, so
    // it survives either way.
    if (WindowFromHandle(hwnd))
        WinDestroyWindow(hwnd);
    return result;
}

BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult)
{
    Window* w = WindowFromHandle(hwndDlg);
    if (!w) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    // A window that is no dialog has no place for a result; it is hidden all the same and the call
    // succeeds.
    if (DialogData* dialog = DialogDataOf(*w)) {
        dialog->dismissed = true;
        dialog->dismissResult = usResult;
    }
    // Dismissing hides the dialog but does not destroy it: its controls can still be queried until
    // WinDestroyWindow.
    SetShown(*w, false);
    return TRUE;
}

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return WinSendMsg(WinWindowFromID(hwndDlg, idItem), msg, mp1, mp2);
}

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        // FALSE says that no focus was set, so WinLoadDlg gives it to the first tab stop.
        return MRFROMLONG(FALSE);
    case WM_COMMAND:
        // The id of the command becomes the dialog's result: a button with the id DID_OK makes
        // WinDlgBox return DID_OK. A procedure that wants to keep the dialog open must not pass
        // the command on to here.
        WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
        return nullptr;
    case WM_CLOSE:
        // Sent as a message instead of dismissing directly, so that the dialog's own procedure
        // sees the cancel first and can handle it.
        return WinSendMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    case WM_SYSCOMMAND:
        if (Window* w = WindowFromHandle(hwndDlg))
            SystemCommand(*w, SHORT1FROMMP(mp1));
        return nullptr;
    case WM_CONTROL:
        return nullptr;
    case WM_SIZE:
        // A dialog inside another window draws its own title bar.
        if (Window* w = WindowFromHandle(hwndDlg))
            LayoutFrame(*w);
        return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
    default:
        return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
    }
}
