#include "platform/win/Appearance.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <optional>

#include "platform/text/FontMatch.h"

namespace {

// The toolkit's styles read an icon's image files when the icon is made,
// and the first read loads every image format plugin. A menu bar makes the
// icon of its overflow button as it is built, though that button shows only
// when the bar is too narrow for its items; this engine asks the style for
// the icon the first time it is drawn or measured instead.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QProxyStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("QuizzleDeferredIcon"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!icon_)
            icon_ = style_ ? style_->baseStyle()->standardIcon(which_) : QIcon();
        return *icon_;
    }

    QPointer<const QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

// The style the desktop or -style chose, with the overflow icons deferred.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(this, which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The toolkit's fallback when the desktop names no font of its own.
bool IsGenericDefaultFont(const QFont& font)
{
    return font.family() == QLatin1String("Sans Serif") && font.pointSizeF() == 9;
}

}  // namespace

void SetUpAppearance()
{
    QApplication::setStyle(new ProgramStyle);
    // Where the desktop chose no font, the controls take the dialogs' face,
    // which is what the generic name stands for on the systems the program
    // is packaged for. The generic name would cost a search through
    // fontconfig's fallbacks and a font of its own at start-up.
    if (IsGenericDefaultFont(QApplication::font()))
        QApplication::setFont(DialogFont());
}
