#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/controls/Controls.h"
#include "platform/pmwin.h"
#include "platform/win/Builtins.h"
#include "platform/win/Registry.h"

namespace {

// A spin button keeps what was typed, as a number or on its way to one, even
// beyond the limits: its owner queries it and tells the user what is wrong
// (SPBQ_UPDATEIFVALID answers FALSE), instead of the text silently losing a
// keystroke or going back to the last value when the focus leaves.
class TypedSpinBox : public QSpinBox {
protected:
    QValidator::State validate(QString& input, int& pos) const override
    {
        const QString text = input.trimmed();
        const bool sign = text.startsWith('-');
        const QString digits = sign ? text.mid(1) : text;
        bool isNumber = !digits.isEmpty();
        for (const QChar c : digits)
            isNumber = isNumber && c.isDigit();
        if (!isNumber)
            return digits.isEmpty() ? QValidator::Intermediate : QValidator::Invalid;
        return QSpinBox::validate(input, pos) == QValidator::Acceptable ? QValidator::Acceptable
                                                                          : QValidator::Intermediate;
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        if (Typed())
            QWidget::focusOutEvent(event);
        else
            QSpinBox::focusOutEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter goes on to the dialog's default button with the text as typed.
        if (Typed() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->ignore();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }

private:
    // Text that is no value within the limits.
    bool Typed() const
    {
        QString text = lineEdit()->text();
        int pos = 0;
        return QSpinBox::validate(text, pos) != QValidator::Acceptable;
    }
};

QSpinBox* SpinOf(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    return w ? qobject_cast<QSpinBox*>(w->widget.data()) : nullptr;
}

QWidget* CreateSpinButton(Window& self, const void*, const PRESPARAMS*)
{
    const ULONG style = self.style;
    auto* spin = new TypedSpinBox;
    // Plain digits, as the program's numbers are written.
    QLocale digits = QLocale::c();
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    spin->setLocale(digits);
    spin->setRange(INT_MIN, INT_MAX);
    spin->setValue(0);
    spin->setAccelerated((style & SPBS_FASTSPIN) != 0);
    spin->setReadOnly((style & SPBS_READONLY) != 0);
    if ((style & SPBS_JUSTCENTER) == SPBS_JUSTCENTER)
        spin->setAlignment(Qt::AlignHCenter);
    else if (style & SPBS_JUSTRIGHT)
        spin->setAlignment(Qt::AlignRight);
    if (style & SPBS_NOBORDER)
        spin->setFrame(false);
    spin->setFocusPolicy(ControlFocusPolicy(self, true));
    return spin;
}

// Typed text counts once it is a number within the limits.
bool TakeTypedValue(QSpinBox& spin, USHORT how)
{
    if (how == SPBQ_DONOTUPDATE)
        return true;
    bool ok = false;
    const qlonglong typed = spin.cleanText().trimmed().toLongLong(&ok);
    const bool valid = ok && typed >= spin.minimum() && typed <= spin.maximum();
    if (valid)
        spin.setValue(static_cast<int>(typed));
    else if (how == SPBQ_ALWAYSUPDATE)
        spin.setValue(spin.value());
    return valid;
}

MRESULT SpinButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    QSpinBox* spin = SpinOf(hwnd);
    if (!spin)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
    case SPBM_SETLIMITS: {
        const auto upper = static_cast<LONG>(LONGFROMMP(mp1));
        const auto lower = static_cast<LONG>(LONGFROMMP(mp2));
        if (lower > upper)
            return MRFROMLONG(FALSE);
        spin->setRange(lower, upper);
        return MRFROMLONG(TRUE);
    }
    case SPBM_QUERYLIMITS: {
        if (LONG* upper = static_cast<LONG*>(PVOIDFROMMP(mp1)))
            *upper = spin->maximum();
        if (LONG* lower = static_cast<LONG*>(PVOIDFROMMP(mp2)))
            *lower = spin->minimum();
        return MRFROMLONG(TRUE);
    }
    case SPBM_SETCURRENTVALUE: {
        // Beyond the limits the value stops at the nearer one.
        const auto value = static_cast<LONG>(LONGFROMMP(mp1));
        spin->setValue(value);
        return MRFROMLONG(value >= spin->minimum() && value <= spin->maximum());
    }
    case SPBM_SPINUP:
    case SPBM_SPINDOWN: {
        const int steps = static_cast<int>(std::min<ULONG>(LONGFROMMP(mp1), INT_MAX));
        spin->stepBy(msg == SPBM_SPINUP ? steps : -steps);
        return MRFROMLONG(TRUE);
    }
    case SPBM_QUERYVALUE: {
        const USHORT cch = SHORT1FROMMP(mp2);
        const bool valid = TakeTypedValue(*spin, SHORT2FROMMP(mp2));
        void* out = PVOIDFROMMP(mp1);
        if (out && cch == 0) {
            *static_cast<LONG*>(out) = spin->value();
        } else if (out) {
            std::snprintf(static_cast<char*>(out), cch, "%d", spin->value());
        }
        return MRFROMLONG(valid ? TRUE : FALSE);
    }
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterSpinButtonClass()
{
    RegisterBuiltinClass(WC_SPINBUTTON, CreateSpinButton, SpinButtonProc);
}
