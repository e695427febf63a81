#include "platform/win/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <cstring>

#include "platform/gpi/Surface.h"
#include "platform/text/Text.h"
#include "platform/win/Frame.h"
#include "platform/win/Window.h"
#include "platform/win/WindowWidget.h"

namespace {

QString WordsOf(const QWidget* widget)
{
    const Window* w = WindowFromWidget(widget);
    if (!w || w->widget != widget || !w->surface)
        return QString();
    return ReadDrawnTexts(w->surface->drawn);
}

// A window that shows what its procedure painted: its words are its name
// and its text; its child windows (buttons, the teacher window) stay its
// children.
class PaintedWindowAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PaintedWindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        return Words().isEmpty() ? QAccessible::Client : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString words = Words();
            if (!words.isEmpty())
                return words;
            if (t == QAccessible::Name)
                if (const Window* w = WindowFromWidget(widget()); w && !w->text.empty())
                    return FromCp437(w->text.c_str());
        }
        return QAccessibleWidget::text(t);
    }

    // The text interface: the words, read-only, without a caret or selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString words = Words();
        if (startOffset < 0 || endOffset < startOffset || startOffset > words.size())
            return QString();
        return words.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Words().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return QString();
    }

private:
    QString Words() const { return WordsOf(widget()); }
};

// Top-level dialogs read as dialogs and the main frame as a window; a
// dialog inside another window (a notebook page) is a pane named by its title.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(FrameWidget* frame) : QAccessibleWidget(frame, RoleOf(*frame)) {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        const Window* w = WindowFromWidget(widget());
        return w && w->widget == widget() ? FromCp437(w->text.c_str()).remove('~') : text;
    }

private:
    static QAccessible::Role RoleOf(const QWidget& widget)
    {
        const Window* w = WindowFromWidget(&widget);
        const bool dialog = w && w->widget == &widget && IsDialog(*w);
        if (widget.isWindow())
            return dialog ? QAccessible::Dialog : QAccessible::Window;
        return dialog ? QAccessible::Pane : QAccessible::Client;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<WindowWidget*>(object))
        return new PaintedWindowAccessible(widget);
    if (auto* frame = dynamic_cast<FrameWidget*>(object))
        return new FrameAccessible(frame);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void AnnounceChangedSurfaces()
{
    // Without a screen reader nobody listens: the words are then read only
    // when asked for.
    const bool listened = QAccessible::isActive();
    for (HWND hwnd : TakeChangedSurfaces()) {
        Window* w = WindowFromHandle(hwnd);
        if (!w || !w->surface)
            continue;
        DrawnTexts& drawn = w->surface->drawn;
        drawn.changed = false;
        if (!listened || !w->widget)
            continue;
        const QString words = ReadDrawnTexts(drawn);
        if (words == drawn.announced)
            continue;
        const QString old = drawn.announced;
        drawn.announced = words;
        QAccessibleEvent named(w->widget.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleTextUpdateEvent updated(w->widget.data(), 0, old, words);
        QAccessible::updateAccessibility(&updated);
    }
}

LONG WinQuerySpokenQuestion(HWND hwnd, LONG cchBufferMax, PSZ pchBuffer)
{
    if (!pchBuffer || cchBufferMax <= 0)
        return 0;
    pchBuffer[0] = '\0';
    const Window* w = WindowFromHandle(hwnd);
    if (!w || !w->surface)
        return 0;
    QByteArray words = ReadDrawnQuestion(w->surface->drawn).toUtf8();
    if (words.size() >= cchBufferMax) {
        // Cut before a continuation byte, so that no character is left half.
        qsizetype end = cchBufferMax - 1;
        while (end > 0 && (static_cast<unsigned char>(words[end]) & 0xC0) == 0x80)
            end--;
        words.truncate(end);
    }
    std::memcpy(pchBuffer, words.constData(), static_cast<size_t>(words.size()) + 1);
    return static_cast<LONG>(words.size());
}
