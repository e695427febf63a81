/*
 * Makes a frame's accelerator table work as Qt shortcuts. InstallAccelerators has AcceleratorKey
 * translate each entry, skips those that give no key, and connects the rest to a WM_COMMAND
 * message for the frame.
 */
#include "platform/win/Accelerators.h"

#include <QKeySequence>
#include <QShortcut>

#include "platform/pmwin.h"

namespace {

int VirtualKey(USHORT key)
{
    switch (key) {
    case VK_BACKSPACE:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_ENTER:
        return Qt::Key_Enter;
    case VK_NEWLINE:
        return Qt::Key_Return;
    case VK_ESC:
        return Qt::Key_Escape;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        // VK_F1 and the function keys after it.
        if (key >= VK_F1 && key < VK_F1 + 24)
            return Qt::Key_F1 + (key - VK_F1);
        // 0 stands for no key; AcceleratorKey turns it into an empty sequence.
        return 0;
    }
}

}  // namespace

QKeySequence AcceleratorKey(const ACCEL& accel)
{
    int key = 0;
    if (accel.fs & AF_VIRTUALKEY) {
        key = VirtualKey(accel.key);
    } else if (accel.key > ' ' && accel.key < 0x7F) {
        // Qt names letter keys by their capitals, so 'a' and 'A' give the same key; Shift comes
        // only from AF_SHIFT.
        key = QChar(accel.key).toUpper().unicode();
    }
    if (key == 0)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (accel.fs & AF_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (accel.fs & AF_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (accel.fs & AF_ALT)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

void InstallAccelerators(Window& frame, const ACCELTABLE& table)
{
    QWidget* widget = frame.widget.data();
    if (!widget)
        return;
    const HWND hwnd = frame.handle;
    for (ULONG i = 0; table.pAccel && i < table.cAccel; ++i) {
        const QKeySequence key = AcceleratorKey(table.pAccel[i]);
        if (key.isEmpty())
            continue;
        // The widget owns the shortcut, which goes when the widget does.
        auto* shortcut = new QShortcut(key, widget);
        shortcut->setContext(Qt::WindowShortcut);
        const USHORT command = table.pAccel[i].cmd;
        // Handle and command are copied, since the lambda runs after this call's references are
        // gone.
        QObject::connect(shortcut, &QShortcut::activated, [hwnd, command] {
            WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        });
    }
}
