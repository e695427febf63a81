/*
 * Builds PM menus on Qt's menu widgets: each menu is a WC_MENU window whose MenuData lists its
 * items next to the QActions that show them. Templates come in through AddItems and AddItem, which
 * call each other for nested pull-downs; later the program reads and changes items by messages to
 * MenuProc. A chosen action passes through Chosen to the frame as a command. A menu's bar or popup
 * must be set before items are added, because AddItem does nothing without one.
 */
#include "platform/win/Menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cstring>

#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Builtins.h"
#include "platform/win/HelpHook.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTree.h"

namespace {

// One item of a menu. The attributes and text here are what queries answer from; the action only
// displays them.
struct MenuEntry {
    USHORT id = 0;
    USHORT style = 0;
    USHORT attr = 0;
    std::string text;  // "~" before the mnemonic
    HWND submenu = 0;
    // Turns null by itself when Qt deletes the action, for example together with its parent
    // widget.
    QPointer<QAction> action;
};

// Either bar or popup is set, and Container picks the one in use.
struct MenuData : WindowExtension {
    std::vector<MenuEntry> items;
    QPointer<QMenuBar> bar;   // the menu bar's widget
    QPointer<QMenu> popup;    // a pull-down's widget
    HWND frame = 0;           // receives the commands
    bool system = false;      // commands are WM_SYSCOMMAND

    // The pull-down goes with its menu's data. If Qt has already deleted it with its parent, the
    // pointer is null and the delete does nothing.
    ~MenuData() override { delete popup.data(); }
};

// Null for a handle without a window and for a window that is not a menu.
MenuData* DataOf(HWND hwnd)
{
    Window* w = WindowFromHandle(hwnd);
    return w ? dynamic_cast<MenuData*>(w->extension.get()) : nullptr;
}

QWidget* Container(MenuData& data)
{
    return data.bar ? static_cast<QWidget*>(data.bar.data()) : static_cast<QWidget*>(data.popup.data());
}

// Copies the entry's attributes to its action. An action becomes checkable when it is first
// checked and stays so; items that are never checked show no box.
void ShowAttributes(MenuEntry& entry)
{
    QAction* action = entry.action.data();
    if (!action)
        return;
    action->setEnabled(!(entry.attr & MIA_DISABLED));
    if (entry.attr & MIA_CHECKED)
        action->setCheckable(true);
    if (action->isCheckable())
        action->setChecked((entry.attr & MIA_CHECKED) != 0);
}

void Chosen(HWND menu, USHORT id)
{
    MenuData* data = DataOf(menu);
    if (!data)
        return;
    // When a checked item is clicked, Qt has cleared the mark before this runs; it is set again
    // from attr. The loop goes on after a match, so items that share an id are all put right.
    for (MenuEntry& entry : data->items) {
        // Qt flips a checkable action itself; the program sets the check mark.
        if (entry.id == id)
            ShowAttributes(entry);
    }
    // Comes last: the handler may destroy the menu, so data must not be used after it.
    WinSendMsg(data->frame, data->system ? WM_SYSCOMMAND : WM_COMMAND, MPFROMSHORT(id),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

// F1 on a highlighted item asks for that item's help.
class MenuHelpWatch : public QObject {
public:
    // Returns true, which stops Qt from handling the key, only when help was shown. The cast to
    // QMenu holds because WatchForHelp installs the filter on nothing else.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        auto* popup = static_cast<QMenu*>(object);
        const QVariant owner = popup->property("pmmenu");
        MenuData* data = owner.isValid() ? DataOf(static_cast<HWND>(owner.toULongLong())) : nullptr;
        if (!data || !popup->activeAction())
            return false;
        for (const MenuEntry& entry : data->items) {
            if (entry.action == popup->activeAction())
                return HelpForMenuItem(static_cast<HWND>(owner.toULongLong()), entry.id);
        }
        return false;
    }
};

// One watcher serves all pull-downs and lives as long as the process; the property on each popup
// tells it which menu the key was for.
void WatchForHelp(QMenu* popup, HWND menu)
{
    static auto* watch = new MenuHelpWatch;
    popup->setProperty("pmmenu", QVariant::fromValue<qulonglong>(menu));
    popup->installEventFilter(watch);
}

// Makes a menu window with no items and no widget, which the caller must supply. The class must be
// registered by then, as the result of FindClass is used without a test.
HWND NewMenuWindow(HWND parent, USHORT id, HWND frame, bool system)
{
    Window& w = NewWindow();
    w.classKey = ClassKeyOf(WC_MENU);
    w.className = "#4";
    w.proc = FindClass(WC_MENU)->proc;
    w.parent = parent;
    w.owner = frame;
    w.id = id;
    w.style = WS_VISIBLE;
    auto data = std::make_unique<MenuData>();
    data->frame = frame;
    data->system = system;
    w.extension = std::move(data);
    LinkWindow(w);
    return w.handle;
}

// Appends the item, or inserts it before `position` when that is an item's.
void AddItem(HWND menu, const MENUTEMPLATEITEM& item, HWND frame, bool system, size_t position = SIZE_MAX);

// A template's texts are the program's, looked up in the language in use;
// an item inserted later brings its text as it is to be shown.
void AddItems(HWND menu, const MENUTEMPLATEITEM* items, ULONG count, HWND frame, bool system)
{
    for (ULONG i = 0; items && i < count; ++i) {
        // A copy, because the text pointer is replaced by the translation and the template is
        // const.
        MENUTEMPLATEITEM item = items[i];
        // A null text stays null, by which AddItem knows a separator.
        if (item.pszText && *item.pszText)
            item.pszText = WinNlsText("Menu", item.pszText);
        AddItem(menu, item, frame, system);
    }
}

// Makes the action for a separator, a pull-down or a command, then puts it at the same place in
// the widget and in items.
void AddItem(HWND menu, const MENUTEMPLATEITEM& item, HWND frame, bool system, size_t position)
{
    MenuData* data = DataOf(menu);
    QWidget* container = data ? Container(*data) : nullptr;
    if (!container)
        return;
    MenuEntry entry;
    entry.id = item.id;
    entry.style = item.afStyle;
    entry.attr = item.afAttribute;
    entry.text = item.pszText ? item.pszText : "";
    const QString label = MnemonicText(entry.text);
    // An item without text becomes a separator whatever its style says. The style bit is set too,
    // so that MM_SETITEMTEXT refuses it and queries report it as one.
    if ((item.afStyle & MIS_SEPARATOR) || !item.pszText) {
        entry.style |= MIS_SEPARATOR;
        entry.action = new QAction(container);
        entry.action->setSeparator(true);
    } else if (item.afStyle & MIS_SUBMENU) {
        entry.submenu = NewMenuWindow(menu, item.id, frame, system);
        MenuData* sub = DataOf(entry.submenu);
        // The popup has to exist before AddItems fills the pull-down further down.
        sub->popup = new QMenu(label, HostWidget(frame));
        WatchForHelp(sub->popup, entry.submenu);
        const HWND submenu = entry.submenu;
        const USHORT id = item.id;
        // Captures handles and not pointers, and checks the menu again when called. The message
        // goes out before the pull-down appears, so the program can still set its items'
        // attributes.
        QObject::connect(sub->popup.data(), &QMenu::aboutToShow, [submenu, id, frame] {
            if (DataOf(submenu))
                WinSendMsg(frame, WM_INITMENU, MPFROMSHORT(id), MPFROMHWND(submenu));
        });
        // This action belongs to the QMenu, which is why DeleteItem does not delete it itself.
        entry.action = sub->popup->menuAction();
        AddItems(entry.submenu, item.pSubmenu, item.cSubmenu, frame, system);
    } else {
        entry.action = new QAction(label, container);
        const USHORT id = item.id;
        QObject::connect(entry.action.data(), &QAction::triggered, [menu, id] { Chosen(menu, id); });
    }
    // Looked up again, since filling a pull-down creates further windows in between.
    data = DataOf(menu);
    // Inserting at 1 among A, B gives A, new, B in both lists. The widget comes first, while
    // items[position] is still the entry to insert before.
    if (position < data->items.size()) {
        container->insertAction(data->items[position].action, entry.action);
        data->items.insert(data->items.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
    } else {
        position = data->items.size();
        container->addAction(entry.action);
        data->items.push_back(std::move(entry));
    }
    // Reads the stored entry, as the local one has been moved from.
    ShowAttributes(data->items[position]);
}

// A menu of 0 means not found. The index holds only until that menu's items change.
struct Found {
    HWND menu = 0;
    size_t index = 0;
};

// The item with that id in this menu, else (if asked) in its pull-downs, depth first.
Found FindItem(HWND menu, USHORT id, bool includeSubmenus)
{
    MenuData* data = DataOf(menu);
    if (!data)
        return {};
    // This whole level is searched before any pull-down, so an id used twice is found at the upper
    // level.
    for (size_t i = 0; i < data->items.size(); ++i) {
        if (data->items[i].id == id)
            return {menu, i};
    }
    if (!includeSubmenus)
        return {};
    for (const MenuEntry& entry : data->items) {
        if (entry.submenu) {
            if (Found found = FindItem(entry.submenu, id, true); found.menu)
                return found;
        }
    }
    return {};
}

// Takes an item that FindItem has found and returns how many are left in its menu. The entry is
// moved out first, so its action and submenu can still be reached after the erase.
MRESULT DeleteItem(const Found& found)
{
    MenuData* data = DataOf(found.menu);
    MenuEntry entry = std::move(data->items[found.index]);
    data->items.erase(data->items.begin() + static_cast<std::ptrdiff_t>(found.index));
    // Counted before anything is destroyed, so that the answer does not depend on data afterwards.
    const size_t remaining = data->items.size();
    if (QWidget* container = Container(*data); container && entry.action)
        container->removeAction(entry.action);
    if (entry.submenu)
        WinDestroyWindow(entry.submenu);
    else
        delete entry.action.data();
    return MRFROMSHORT(static_cast<USHORT>(remaining));
}

// Several messages carry the item's id in the low half of mp1 and, in the high half, whether to
// search the pull-downs too. The two text messages always search them, since MM_QUERYITEMTEXT
// needs the high half for the buffer size.
MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    MenuData* data = DataOf(hwnd);
    if (!data)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
    case MM_QUERYITEMATTR: {
        const Found found = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
        // A missing item answers 0, just like an item with none of the asked bits set.
        if (!found.menu)
            return MRFROMSHORT(0);
        return MRFROMSHORT(DataOf(found.menu)->items[found.index].attr & SHORT1FROMMP(mp2));
    }
    case MM_SETITEMATTR: {
        const Found found = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
        if (!found.menu)
            return MRFROMLONG(FALSE);
        MenuEntry& entry = DataOf(found.menu)->items[found.index];
        const USHORT mask = SHORT1FROMMP(mp2);
        // Only bits in the mask change: attributes 0110 with mask 0010 and value 0000 become 0100.
        entry.attr = static_cast<USHORT>((entry.attr & ~mask) | (SHORT2FROMMP(mp2) & mask));
        ShowAttributes(entry);
        return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEM: {
        const Found found = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
        auto* item = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
        if (!found.menu || !item)
            return MRFROMLONG(FALSE);
        const MenuEntry& entry = DataOf(found.menu)->items[found.index];
        *item = MENUITEM{static_cast<SHORT>(found.index), entry.style, entry.attr, entry.id, entry.submenu, 0};
        return MRFROMLONG(TRUE);
    }
    case MM_SETITEMTEXT: {
        const Found found = FindItem(hwnd, SHORT1FROMMP(mp1), true);
        const auto* text = static_cast<PCSZ>(PVOIDFROMMP(mp2));
        if (!found.menu || !text)
            return MRFROMLONG(FALSE);
        MenuEntry& entry = DataOf(found.menu)->items[found.index];
        if (entry.style & MIS_SEPARATOR)
            return MRFROMLONG(FALSE);
        entry.text = text;
        if (entry.action)
            entry.action->setText(MnemonicText(entry.text));
        return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEMTEXT: {
        const Found found = FindItem(hwnd, SHORT1FROMMP(mp1), true);
        const USHORT size = SHORT2FROMMP(mp1);
        auto* buffer = static_cast<PSZ>(PVOIDFROMMP(mp2));
        if (!found.menu || !buffer || size == 0)
            return MRFROMSHORT(0);
        const std::string& text = DataOf(found.menu)->items[found.index].text;
        // Leaves room for the closing zero: "~Close" in a buffer of 5 is cut to "~Clo" and answers
        // 4. The mnemonic mark is copied along.
        const size_t copied = std::min(text.size(), static_cast<size_t>(size) - 1);
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
        return MRFROMSHORT(static_cast<USHORT>(copied));
    }
    case MM_QUERYITEMCOUNT:
        return MRFROMSHORT(static_cast<USHORT>(data->items.size()));
    case MM_ITEMIDFROMPOSITION: {
        // Read as signed, so 0xFFFF is -1 and is refused.
        const SHORT position = static_cast<SHORT>(SHORT1FROMMP(mp1));
        if (position < 0 || static_cast<size_t>(position) >= data->items.size())
            return MRFROMSHORT(static_cast<USHORT>(MIT_ERROR));
        return MRFROMSHORT(data->items[static_cast<size_t>(position)].id);
    }
    case MM_INSERTITEM: {
        // An id already used at this level is refused; the pull-downs are not searched for it.
        const auto* item = static_cast<const MENUITEM*>(PVOIDFROMMP(mp1));
        // Text items and separators only; pull-downs come from templates.
        if (!item || (item->afStyle & MIS_SUBMENU) || FindItem(hwnd, item->id, false).menu)
            return MRFROMSHORT(static_cast<USHORT>(MIT_ERROR));
        const size_t count = data->items.size();
        // With 3 items, a position of -1 or 9 becomes 3 and appends, while 1 inserts before the
        // second item.
        const size_t position = item->iPosition < 0 ? count : std::min(static_cast<size_t>(item->iPosition), count);
        // Goes straight to AddItem, past the translation in AddItems. A null text makes a
        // separator.
        const MENUTEMPLATEITEM entry{static_cast<PCSZ>(PVOIDFROMMP(mp2)), item->id, item->afStyle,
                                     item->afAttribute, nullptr, 0};
        AddItem(hwnd, entry, data->frame, data->system, position);
        return MRFROMSHORT(static_cast<USHORT>(position));
    }
    case MM_DELETEITEM: {
        const Found found = FindItem(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
        // An unknown id deletes nothing and answers the unchanged count.
        if (!found.menu)
            return MRFROMSHORT(static_cast<USHORT>(data->items.size()));
        return DeleteItem(found);
    }
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

// Has to run before the first menu is made, as NewMenuWindow takes the procedure from the
// registered class.
void RegisterMenuClass()
{
    RegisterBuiltinClass(WC_MENU, nullptr, MenuProc);
}

// The order matters: window, widget, bar pointer, then items.
HWND CreateMenuBar(Window& frame, const MENUTEMPLATE& menu)
{
    const HWND frameHandle = frame.handle;
    const HWND hwnd = NewMenuWindow(frameHandle, FID_MENU, frameHandle, false);
    Window* w = WindowFromHandle(hwnd);
    auto* bar = new QMenuBar;
    // Keeps the bar inside the frame on desktops that would show it in a menu bar of their own.
    bar->setNativeMenuBar(false);
    AttachWidget(*w, bar);
    DataOf(hwnd)->bar = bar;
    AddItems(hwnd, menu.pItems, menu.cItems, frameHandle, false);
    bar->setVisible(true);
    return hwnd;
}

// Makes two levels: an outer menu whose one item is SC_SYSMENU, and under it the pull-down with
// the commands. Both are marked as system menus, so choices arrive as WM_SYSCOMMAND.
HWND CreateSystemMenu(Window& frame)
{
    static const MENUTEMPLATEITEM Commands[] = {
        {NLS_TEXT("Menu", "~Restore"), SC_RESTORE, MIS_TEXT, 0, nullptr, 0},
        {NLS_TEXT("Menu", "~Move"), SC_MOVE, MIS_TEXT, 0, nullptr, 0},
        {NLS_TEXT("Menu", "~Size"), SC_SIZE, MIS_TEXT, 0, nullptr, 0},
        {NLS_TEXT("Menu", "Mi~nimize"), SC_MINIMIZE, MIS_TEXT, 0, nullptr, 0},
        {NLS_TEXT("Menu", "Ma~ximize"), SC_MAXIMIZE, MIS_TEXT, 0, nullptr, 0},
        {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
        {NLS_TEXT("Menu", "~Close"), SC_CLOSE, MIS_TEXT, 0, nullptr, 0},
    };
    static const MENUTEMPLATEITEM SystemMenu = {"", SC_SYSMENU, MIS_SUBMENU, 0, Commands,
                                                sizeof(Commands) / sizeof(Commands[0])};
    const HWND frameHandle = frame.handle;
    const HWND hwnd = NewMenuWindow(frameHandle, FID_SYSMENU, frameHandle, true);
    // The system menu window shows nothing itself; only its pull-down pops up.
    DataOf(hwnd)->popup = new QMenu(HostWidget(frameHandle));
    // Needs the outer popup set above, though it is not shown, because AddItem wants a container
    // for the action.
    AddItem(hwnd, SystemMenu, frameHandle, true);
    return hwnd;
}

// Opens the pull-down under the SC_SYSMENU item at a point in screen coordinates and returns
// without waiting for a choice. A frame without a system menu shows nothing.
void ShowSystemMenu(Window& frame, const QPoint& globalPos)
{
    MenuData* data = DataOf(WinWindowFromID(frame.handle, FID_SYSMENU));
    if (!data)
        return;
    for (const MenuEntry& entry : data->items) {
        if (entry.id == SC_SYSMENU) {
            if (MenuData* pullDown = DataOf(entry.submenu); pullDown && pullDown->popup)
                pullDown->popup->popup(globalPos);
        }
    }
}
