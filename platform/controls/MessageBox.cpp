/*
 * Shows message boxes and returns the id of the button pressed. WinMessageBox derives its buttons
 * from style bits, WinMessageBox2 takes them from the caller's MB2INFO, and both hand a list of
 * BoxButton to RunMessageBox. That logs the box, offers it to the modal handler and, if no answer
 * comes, shows a QMessageBox and runs a loop until it is finished. The order of the list is kept
 * throughout, as the default button is chosen by position.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "platform/testing/Testing.h"
#include "platform/text/Text.h"
#include "platform/win/ExitList.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WindowTree.h"

namespace {

struct BoxButton {
    // What the message box call returns when this button is pressed.
    ULONG id;
    QMessageBox::StandardButton standard;  // NoButton: a button of our own text
    // Not owned: it must stay valid until RunMessageBox returns. Null for the standard buttons,
    // which Qt labels itself.
    const char* text;                      // "~" before the mnemonic
    // Counts just for buttons with their own text; a standard button brings its role along.
    QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
};

std::vector<BoxButton> ButtonsFor(ULONG style)
{
    // The low four bits choose the set of buttons; a value not listed gives a single OK.
    switch (style & 0x000F) {
    case MB_OKCANCEL:
        return {{MBID_OK, QMessageBox::Ok, nullptr}, {MBID_CANCEL, QMessageBox::Cancel, nullptr}};
    case MB_RETRYCANCEL:
        return {{MBID_RETRY, QMessageBox::Retry, nullptr}, {MBID_CANCEL, QMessageBox::Cancel, nullptr}};
    case MB_ABORTRETRYIGNORE:
        return {{MBID_ABORT, QMessageBox::Abort, nullptr},
                {MBID_RETRY, QMessageBox::Retry, nullptr},
                {MBID_IGNORE, QMessageBox::Ignore, nullptr}};
    case MB_YESNO:
        return {{MBID_YES, QMessageBox::Yes, nullptr}, {MBID_NO, QMessageBox::No, nullptr}};
    case MB_YESNOCANCEL:
        return {{MBID_YES, QMessageBox::Yes, nullptr},
                {MBID_NO, QMessageBox::No, nullptr},
                {MBID_CANCEL, QMessageBox::Cancel, nullptr}};
    case MB_CANCEL:
        return {{MBID_CANCEL, QMessageBox::Cancel, nullptr}};
    case MB_ENTER:
        // Qt has no standard Enter button, so this one carries its own translated text.
        return {{MBID_ENTER, QMessageBox::NoButton, WinNlsText("Message box", "Enter")}};
    case MB_ENTERCANCEL:
        return {{MBID_ENTER, QMessageBox::NoButton, WinNlsText("Message box", "Enter")}, {MBID_CANCEL, QMessageBox::Cancel, nullptr}};
    default:
        return {{MBID_OK, QMessageBox::Ok, nullptr}};
    }
}

QMessageBox::Icon IconFor(ULONG style)
{
    // Bits 4 to 7 choose the icon, apart from the button set below them.
    switch (style & 0x00F0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Without a caption an error box says so; another box takes the title of
// the window it belongs to.
QString DefaultCaption(HWND owner, ULONG style)
{
    // An error box skips the search for a window title and goes straight to the "Error" caption at
    // the end.
    if ((style & 0x00F0) != MB_ICONHAND) {
        if (Window* w = WindowFromHandle(owner)) {
            if (Window* frame = FrameOf(*w)) {
                // A frame's text is its title bar's.
                const Window* titleBar = WindowFromHandle(WinWindowFromID(frame->handle, FID_TITLEBAR));
                const QString title = ShownText(titleBar ? *titleBar : *frame);
                // An empty title is no use as a caption. Such a box, like one whose owner is
                // unknown or has no frame, falls through to "Error" whatever its icon.
                if (!title.isEmpty())
                    return title;
            }
        }
    }
    return FromProgramText(WinNlsText("Message box", "Error"));
}

// One box with the given buttons, on screen or answered by the modal handler.
ULONG RunMessageBox(HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle,
                    const std::vector<BoxButton>& boxButtons)
{
    const QString text = FromProgramText(pszText ? pszText : "");
    // A null caption asks for the default one; an empty string is kept as an empty caption.
    const QString caption = pszCaption ? FromProgramText(pszCaption) : DefaultCaption(hwndOwner, flStyle);
    pmtest::Events().push_back("msgbox " + std::to_string(idWindow) + " " + caption.toStdString() + "|" +
                               text.toStdString());

    pmtest::ModalRequest request;
    request.kind = pmtest::ModalRequest::MessageBox;
    request.id = idWindow;
    request.text = text.toStdString();
    request.caption = caption.toStdString();
    request.style = flStyle;
    for (const BoxButton& boxButton : boxButtons) {
        // A standard button is passed as an empty string, which keeps the positions equal to those
        // in boxButtons.
        request.buttons.push_back(
            boxButton.text ? FromProgramText(boxButton.text).remove(QLatin1Char('~')).toStdString() : std::string());
    }
    // Asked before any widget is made, so a box can be answered without a QApplication.
    if (const auto answer = AskModalHandler(request))
        return *answer;
    // Widgets need a QApplication; with a plain QCoreApplication, or none, the box cannot be
    // shown.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return MBID_ERROR;

    const Window* owner = WindowFromHandle(hwndOwner);
    QWidget* parent = owner && owner->widget ? owner->widget->window() : nullptr;
    QMessageBox box(IconFor(flStyle), caption, text, QMessageBox::NoButton, parent);
    // Otherwise Qt guesses the format, and a text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, ULONG>> buttons;
    for (const BoxButton& kind : boxButtons) {
        QAbstractButton* button =
            kind.standard != QMessageBox::NoButton
                ? static_cast<QAbstractButton*>(box.addButton(kind.standard))
                : box.addButton(FromProgramText(kind.text).replace(QLatin1Char('~'), QLatin1Char('&')), kind.role);
        // Remembers which id belongs to which Qt button, to translate the click back after the
        // loop.
        buttons.emplace_back(button, kind.id);
    }
    // MB_DEFBUTTON3 is tested first and wins if both bits are set; with neither, the first button
    // is the default.
    const size_t defaultIndex = (flStyle & MB_DEFBUTTON3) ? 2 : (flStyle & MB_DEFBUTTON2) ? 1 : 0;
    // A position beyond the list is ignored: MB_DEFBUTTON3 on an OK and Cancel box gives index 2
    // of 2 buttons, and the choice is left to Qt.
    if (defaultIndex < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultIndex].first));
    box.setWindowModality(Qt::ApplicationModal);

    bool finished = false;
    // The handler writes to a local variable by reference, so the function must not return before
    // the loop below has ended.
    QObject::connect(&box, &QDialog::finished, [&finished] { finished = true; });
    box.show();
    RunLoopUntil([&finished] { return finished; });

    // Escape or the close button leave no button clicked: the box was cancelled.
    ULONG result = MBID_ERROR;
    for (const auto& [button, id] : buttons) {
        // If no button matches, the result stays MBID_ERROR.
        if (box.clickedButton() == button)
            result = id;
    }
    ArmExitList();
    return result;
}

}  // namespace

ULONG WinMessageBox(HWND, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle)
{
    return RunMessageBox(hwndOwner, pszText, pszCaption, idWindow, flStyle, ButtonsFor(flStyle));
}

ULONG WinMessageBox2(HWND, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, const MB2INFO* pmb2info)
{
    // The upper bound keeps the loops below inside the mb2d array.
    if (pmb2info == nullptr || pmb2info->cButtons == 0 || pmb2info->cButtons > MB2_MAXBUTTONS) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return MBID_ERROR;
    }
    std::vector<BoxButton> boxButtons;
    for (ULONG i = 0; i < pmb2info->cButtons; i++) {
        const MB2D& button = pmb2info->mb2d[i];
        // The last button answers Escape, as Cancel does in the standard boxes.
        const bool last = i + 1 == pmb2info->cButtons;
        // With a single button there is nothing to reject, so it keeps the accepting role. The
        // text pointer leads into the caller's MB2INFO, which outlives the box because this call
        // waits for it.
        boxButtons.push_back({button.idButton, QMessageBox::NoButton, button.achText,
                         last && pmb2info->cButtons > 1 ? QMessageBox::RejectRole : QMessageBox::AcceptRole});
    }
    ULONG style = pmb2info->flStyle;
    for (ULONG i = 0; i < pmb2info->cButtons; i++) {
        // BS_DEFAULT on a button overrides the default given in the box's style: set on the second
        // one, i is 1, the style gets MB_DEFBUTTON2 and RunMessageBox picks index 1. If several
        // buttons have it, the last one decides.
        if (pmb2info->mb2d[i].flStyle & BS_DEFAULT)
            style = (style & ~(MB_DEFBUTTON2 | MB_DEFBUTTON3)) | (i == 1 ? MB_DEFBUTTON2 : i == 2 ? MB_DEFBUTTON3 : 0);
    }
    return RunMessageBox(hwndOwner, pszText, pszCaption, idWindow, style, boxButtons);
}
