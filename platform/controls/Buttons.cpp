/*
 * Implements the button class as Qt check boxes and push buttons. CreateButton picks the widget
 * from the primary style and connects its click to a message: a check box notifies through
 * SendControlNotify, a push button sends its command to the owner. ButtonProc works on the same
 * widget, so a BM_CLICK takes the same path as a person's click.
 */
#include <QCheckBox>
#include <QPushButton>

#include "platform/controls/Controls.h"
#include "platform/gpi/SpokenText.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Builtins.h"
#include "platform/win/Registry.h"

namespace {

// A check box that toggles only when its style says so (BS_AUTOCHECKBOX).
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(bool automatic) : automatic(automatic) {}

protected:
    void nextCheckState() override
    {
        // Qt calls this on every click and emits clicked afterwards either way. Without the
        // automatic style the mark stays as it was until a BM_SETCHECK changes it.
        if (automatic)
            QCheckBox::nextCheckState();
    }

private:
    bool automatic;
};

bool IsCheckBox(ULONG style)
{
    const ULONG primary = style & BS_PRIMARYSTYLES;
    return primary == BS_CHECKBOX || primary == BS_AUTOCHECKBOX;
}

// A button showing one symbol (+, ÷, x) is read by the symbol's word.
void SetSymbolName(QPushButton& button)
{
    const QString text = button.text();
    // Digits and letters read well as they are, except "x", which stands here for a symbol: "7"
    // keeps its own name, "+" gets a word.
    if (text.size() == 1 && !text[0].isDigit() && (!text[0].isLetter() || text == "x"))
        button.setAccessibleName(SymbolsAsWords(text));
}

QWidget* CreateButton(Window& self, const void*, const PRESPARAMS*)
{
    const ULONG style = self.style;
    // The click handlers capture the handle, not the Window, and look it up on each click, as the
    // window may be gone by then.
    const HWND hwnd = self.handle;
    const bool pointerFocus = !(style & BS_NOPOINTERFOCUS);
    if (IsCheckBox(style)) {
        auto* box = new CheckBox((style & BS_PRIMARYSTYLES) == BS_AUTOCHECKBOX);
        box->setText(MnemonicText(self.text));
        box->setFocusPolicy(ControlFocusPolicy(self, pointerFocus));
        QObject::connect(box, &QAbstractButton::clicked, [hwnd] {
            if (Window* w = WindowFromHandle(hwnd))
                SendControlNotify(*w, BN_CLICKED, MPFROMHWND(hwnd));
        });
        return box;
    }
    // Any other primary style gets no widget.
    if ((style & BS_PRIMARYSTYLES) != BS_PUSHBUTTON)
        return nullptr;
    auto* button = new QPushButton(MnemonicText(self.text));
    SetSymbolName(*button);
    // Otherwise a push button in a Qt dialog could become the default button by taking the focus,
    // and Enter would press it instead of the BS_DEFAULT one.
    button->setAutoDefault(false);
    button->setDefault((style & BS_DEFAULT) != 0);
    button->setFocusPolicy(ControlFocusPolicy(self, pointerFocus));
    // A help button asks for help instead of giving a command.
    QObject::connect(button, &QAbstractButton::clicked, [hwnd] {
        const Window* w = WindowFromHandle(hwnd);
        if (!w)
            return;
        // The style is read at the click, so a change of BS_HELP after creation counts.
        const ULONG msg = (w->style & BS_HELP) ? WM_HELP : WM_COMMAND;
        WinSendMsg(w->owner, msg, MPFROMSHORT(w->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    });
    return button;
}

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window* w = WindowFromHandle(hwnd);
    auto* button = w ? qobject_cast<QAbstractButton*>(w->widget.data()) : nullptr;
    if (!button)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
    case BM_CLICK:
        button->click();
        return nullptr;
    case BM_QUERYCHECK:
        return MRFROMSHORT(button->isCheckable() && button->isChecked() ? 1 : 0);
    case BM_SETCHECK: {
        // The answer is the state before the change. A push button is not checkable: it answers 0
        // and ignores the new state.
        const USHORT previous = button->isCheckable() && button->isChecked() ? 1 : 0;
        if (button->isCheckable())
            button->setChecked(SHORT1FROMMP(mp1) != 0);
        return MRFROMSHORT(previous);
    }
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterButtonClass()
{
    RegisterBuiltinClass(WC_BUTTON, CreateButton, ButtonProc);
}
