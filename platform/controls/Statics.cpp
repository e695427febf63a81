/*
 * Creates the Qt widget behind a WC_STATIC window and refreshes it from the window's text. The
 * style picks a label, group box, icon or filled rectangle in CreateStatic, while ShowStaticText
 * is registered beside it to put the current text on a widget that already exists. Both go through
 * StaticText, so creation and refresh treat mnemonics alike; messages are left to
 * WinDefWindowProc.
 */
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "platform/controls/Controls.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Builtins.h"
#include "platform/win/Registry.h"

namespace {

// Masks the style down to the kind of static, since the same word also carries the DT_ flags.
constexpr ULONG StaticKind = 0x7F;

// SS_FGNDRECT: a rectangle filled in the foreground colour.
class FilledRect : public QWidget {
public:
    explicit FilledRect(QColor color) : color(color) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), color);
    }

private:
    QColor color;
};

// Centre wins over right, and vertical centre over bottom, when both bits are set; with neither,
// the text sits at the left and top.
Qt::Alignment TextAlignment(ULONG style)
{
    Qt::Alignment alignment = (style & DT_CENTER) ? Qt::AlignHCenter : (style & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    alignment |= (style & DT_VCENTER) ? Qt::AlignVCenter : (style & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    return alignment;
}

QString StaticText(const Window& self)
{
    QString text = FromProgramText(self.text.c_str());
    // Each tilde goes, not just the first: "~Name" shows as "Name".
    if (self.style & DT_MNEMONIC)
        text.remove(QLatin1Char('~'));
    return text;
}

// "#<id>" names an icon resource. On a high-density screen its pixels are
// repeated whole, so the picture stays sharp instead of being smoothed.
QPixmap IconPixmap(const std::string& text)
{
    if (text.size() < 2 || text[0] != '#')
        return {};
    const ICONRESOURCE* icon = FindIcon(static_cast<ULONG>(std::strtoul(text.c_str() + 1, nullptr, 10)));
    if (!icon || !icon->apszXpm)
        return {};
    QPixmap pixmap(icon->apszXpm);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // Rounding up keeps the repeat whole: at a ratio of 1.5 the factor is 2, so a 32x32 icon
    // becomes 64x64 pixels marked with ratio 2 and is still laid out as 32x32.
    const int factor = static_cast<int>(std::ceil(ratio));
    if (pixmap.isNull() || factor <= 1)
        return pixmap;
    QPixmap sharp = pixmap.scaled(pixmap.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sharp.setDevicePixelRatio(factor);
    return sharp;
}

// An icon is a QLabel too, so the kind is checked as well as the class: setText would replace its
// picture with the "#<id>" string.
void ShowStaticText(Window& self)
{
    if (auto* group = qobject_cast<QGroupBox*>(self.widget.data()))
        group->setTitle(StaticText(self));
    else if (auto* label = qobject_cast<QLabel*>(self.widget.data()); label && (self.style & StaticKind) == SS_TEXT)
        label->setText(StaticText(self));
}

QWidget* CreateStatic(Window& self, const void*, const PRESPARAMS*)
{
    QWidget* widget = nullptr;
    const std::optional<QColor> foreground = PresForeground(self);
    switch (self.style & StaticKind) {
    case SS_TEXT: {
        auto* label = new QLabel(StaticText(self));
        // Left to itself, a QLabel guesses the format and would render text that looks like HTML
        // as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(TextAlignment(self.style));
        label->setWordWrap((self.style & DT_WORDBREAK) != 0);
        widget = label;
        break;
    }
    case SS_GROUPBOX:
        widget = new QGroupBox(StaticText(self));
        // Mouse events pass through the frame to whatever lies beneath it.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case SS_ICON: {
        auto* label = new QLabel;
        label->setPixmap(IconPixmap(self.text));
        label->setAlignment(Qt::AlignCenter);
        widget = label;
        break;
    }
    case SS_FGNDRECT:
        widget = new FilledRect(foreground.value_or(QColor(Qt::black)));
        break;
    case SS_HALFTONERECT:
        widget = new FilledRect(foreground.value_or(QColor(Qt::black)).lighter(170));
        break;
    default:
        return nullptr;
    }
    if (foreground) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, *foreground);
        widget->setPalette(palette);
    }
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

}  // namespace

void RegisterStaticClass()
{
    RegisterBuiltinClassWithText(WC_STATIC, CreateStatic, WinDefWindowProc, ShowStaticText);
}
