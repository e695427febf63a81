/*
 * Implements the entry field class on a QLineEdit and carries text both ways: typing updates the
 * window text through textChanged, and ShowFieldText puts the window text into the field.
 * EntryFieldProc handles selection and text limit and leaves other messages to the default
 * procedure.
 */
#include <QLineEdit>
#include <algorithm>
#include <climits>

#include "platform/controls/Controls.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Builtins.h"
#include "platform/win/Registry.h"

namespace {

// Room for a text as long as the largest window text the program reads back.
constexpr int DefaultTextLimit = 32;

QLineEdit* FieldOf(Window& self)
{
    return qobject_cast<QLineEdit*>(self.widget.data());
}

void ShowFieldText(Window& self)
{
    QLineEdit* field = FieldOf(self);
    const QString text = ShownText(self);
    // Setting the same text again would still move the cursor and drop the undo history.
    if (field && field->text() != text)
        field->setText(text);
}

QWidget* CreateEntryField(Window& self, const void*, const PRESPARAMS*)
{
    auto* field = new QLineEdit(ShownText(self));
    field->setMaxLength(DefaultTextLimit);
    field->setReadOnly((self.style & ES_READONLY) != 0);
    field->setFocusPolicy(ControlFocusPolicy(self, true));
    // The window text follows what is typed, so that WinQueryWindowText reads it.
    const HWND hwnd = self.handle;
    QObject::connect(field, &QLineEdit::textChanged, [hwnd](const QString& text) {
        if (Window* w = WindowFromHandle(hwnd))
            w->text = text.toStdString();
    });
    return field;
}

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window* w = WindowFromHandle(hwnd);
    QLineEdit* field = w ? FieldOf(*w) : nullptr;
    if (field && msg == EM_SETSEL) {
        const int first = SHORT1FROMMP(mp1);
        // The end stops at the text's length: 0 and 100 on "abc" select three characters. An end
        // before the start gives length 0, so nothing is selected.
        const int last = std::min<int>(SHORT2FROMMP(mp1), field->text().size());
        field->setSelection(first, std::max(0, last - first));
        return MRFROMLONG(TRUE);
    }
    if (!field || msg != EM_SETTEXTLIMIT)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const USHORT limit = SHORT1FROMMP(mp1);
    // A limit of zero is refused and the old one stays.
    if (limit == 0)
        return MRFROMLONG(FALSE);
    // Qt cuts text already in the field down to a smaller limit.
    field->setMaxLength(limit);
    return MRFROMLONG(TRUE);
}

}  // namespace

void RegisterEntryFieldClass()
{
    RegisterBuiltinClassWithText(WC_ENTRYFIELD, CreateEntryField, EntryFieldProc, ShowFieldText);
}
