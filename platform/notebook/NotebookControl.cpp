/*
 * Runs the notebook control: the window procedure turns each BKM_ message into a call on the
 * widget's model and passes everything else to the default procedure. Turns asked for by the
 * program and by the user meet in TurnToPage, which changes the model, shows the page, tells
 * screen readers and then notifies the owner. ShowTopPage brings the page windows back in line
 * with the model, and runs after any change to the pages, their windows, the tab sizes or the
 * control's size. The page windows belong to the program; the control adopts, places, shows and
 * hides them.
 */
#include "platform/notebook/Notebook.h"

#include "platform/notebook/NotebookAccessible.h"
#include "platform/notebook/NotebookWidget.h"
#include "platform/pmwin.h"
#include "platform/win/Builtins.h"
#include "platform/win/Window.h"

// BKM_ messages take and give page ids as ULONG in the low half of the
// parameters. Queries for an unknown page answer BOOKERR_INVALID_PARAMETERS;
// every failure also sets the last error.

namespace {

// Null when the window has no widget or one of another class; the window procedure then leaves the
// message to the default.
NotebookWidget* BookOf(Window& w)
{
    return qobject_cast<NotebookWidget*>(w.widget.data());
}

// The result is what the message answers on failure, which differs: FALSE for commands, 0 for an
// insert, BOOKERR_INVALID_PARAMETERS for queries.
MRESULT Fail(ERRORID error, ULONG result)
{
    SetLastError(error);
    return MRFROMLONG(result);
}

// A page window destroyed behind the notebook's back counts as none.
Window* PageWindow(const BookPage& page)
{
    return page.window ? WindowFromHandle(page.window) : nullptr;
}

void PlacePageWindow(Window& book, NotebookWidget& widget, const BookPage& page)
{
    Window* window = PageWindow(page);
    if (!window)
        return;
    // In a book 300 high with the page area starting 20 from the top, a page window 200 high gets
    // its bottom edge at 300 - 20 - 200 = 80.
    const QRect area = widget.Layout(QSize(book.cx, book.cy)).pageArea;
    LONG cx = window->cx;
    LONG cy = window->cy;
    // Without this style the window keeps its own size and is merely moved.
    if (page.style & BKA_AUTOPAGESIZE) {
        cx = area.width();
        cy = area.height();
    }
    // Top left in the page area; PM rectangles count from the bottom.
    SetWindowRect(*window, area.left(), book.cy - area.top() - cy, cx, cy);
}

// Only the top page's window is shown, placed in the page area.
void ShowTopPage(Window& book, NotebookWidget& widget)
{
    const NotebookModel& model = widget.Model();
    const BookPage* top = model.Find(model.Top());
    Window* topWindow = top ? PageWindow(*top) : nullptr;
    // The visibility test spares windows already hidden a needless call. With no top page,
    // topWindow is null and every visible page window is hidden.
    for (const BookPage& page : model.Pages()) {
        Window* window = PageWindow(page);
        if (window && window != topWindow && (window->style & WS_VISIBLE))
            WinShowWindow(window->handle, FALSE);
    }
    if (topWindow) {
        // Placed before it is shown, so that it does not appear at its old position first.
        PlacePageWindow(book, widget, *top);
        if (!(topWindow->style & WS_VISIBLE))
            WinShowWindow(topWindow->handle, TRUE);
    }
    widget.update();
}

BOOL TurnToPage(Window& book, NotebookWidget& widget, ULONG pageId, bool byTab)
{
    NotebookModel& model = widget.Model();
    // Read before SetTop, as the notification must name the page being left.
    const ULONG left = model.Top();
    if (!model.SetTop(pageId)) {
        SetLastError(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // Both calls read the new top page from the model, so they must follow SetTop.
    ShowTopPage(book, widget);
    AnnouncePageTurn(widget);
    // Last: the owner may turn again from inside the notification.
    PAGESELECTNOTIFY notify{book.handle, left, pageId, static_cast<BOOL>(byTab ? TRUE : FALSE)};
    // The record lives on this stack frame, so the owner may use the pointer only while it handles
    // the notification.
    SendControlNotify(book, BKN_PAGESELECTED, MPFROMP(&notify));
    return TRUE;
}

bool IsSelfOrAncestor(HWND candidate, const Window& book)
{
    // Climbs from the notebook itself through its parents and ends at a parent handle that names
    // no window.
    for (const Window* w = &book; w; w = WindowFromHandle(w->parent)) {
        if (w->handle == candidate)
            return true;
    }
    return false;
}

MRESULT SetPageWindow(Window& book, NotebookWidget& widget, ULONG pageId, HWND hwndPage)
{
    BookPage* page = widget.Model().Find(pageId);
    if (!page)
        return Fail(PMERR_INVALID_PARAMETER, FALSE);
    Window* window = nullptr;
    // A zero handle takes the window away from the page. The checks all come before the first
    // change, so a refused message leaves the page as it was.
    if (hwndPage != 0) {
        window = WindowFromHandle(hwndPage);
        if (!window)
            return Fail(PMERR_INVALID_HWND, FALSE);
        // Adopting the notebook or one of its ancestors would close the parent chain into a loop.
        if (IsSelfOrAncestor(hwndPage, book))
            return Fail(PMERR_INVALID_PARAMETER, FALSE);
    }
    // Must happen before page->window is overwritten: afterwards ShowTopPage no longer knows the
    // old window and could not hide it.
    if (Window* old = PageWindow(*page); old && old != window && (old->style & WS_VISIBLE))
        WinShowWindow(old->handle, FALSE);
    if (window && window->parent != book.handle)
        ReparentWindow(*window, book.handle);
    page->window = hwndPage;
    ShowTopPage(book, widget);
    return MRFROMLONG(TRUE);
}

MRESULT SetPageText(NotebookWidget& widget, ULONG pageId, MPARAM text, bool tab)
{
    BookPage* page = widget.Model().Find(pageId);
    if (!page)
        return Fail(PMERR_INVALID_PARAMETER, FALSE);
    // A null pointer clears the text.
    const char* value = static_cast<const char*>(PVOIDFROMMP(text));
    (tab ? page->tabText : page->statusText) = value ? value : "";
    widget.update();
    return MRFROMLONG(TRUE);
}

MRESULT SetDimensions(Window& book, NotebookWidget& widget, MPARAM size, USHORT which)
{
    const QSize value(SHORT1FROMMP(size), SHORT2FROMMP(size));
    NotebookDimensions& dims = widget.Dimensions();
    switch (which) {
    case BKA_MAJORTAB:
        dims.majorTab = value;
        break;
    case BKA_MINORTAB:
        dims.minorTab = value;
        break;
    case BKA_PAGEBUTTON:
        dims.pageButton = value;
        break;
    default:
        return Fail(PMERR_INVALID_PARAMETER, FALSE);
    }
    // New tab or button sizes can move the page area, so the top page's window is placed again.
    ShowTopPage(book, widget);
    return MRFROMLONG(TRUE);
}

MRESULT DeletePages(Window& book, NotebookWidget& widget, ULONG pageId, USHORT how)
{
    NotebookModel& model = widget.Model();
    // The model hands back the pages it removed, as their window handles can no longer be found in
    // it.
    const std::vector<BookPage> removed = model.Delete(pageId, how);
    // Deleting all pages of an empty notebook succeeds; for the other choices, nothing removed
    // means the request did not fit.
    if (removed.empty() && how != BKA_ALL)
        return Fail(PMERR_INVALID_PARAMETER, FALSE);
    // The program owns the page windows: they are hidden, not destroyed.
    for (const BookPage& page : removed) {
        Window* window = PageWindow(page);
        if (window && (window->style & WS_VISIBLE))
            WinShowWindow(window->handle, FALSE);
    }
    // The deletion may have taken the top page, so whichever page is on top now gets shown.
    ShowTopPage(book, widget);
    return MRFROMLONG(TRUE);
}

QWidget* CreateNotebook(Window& self, const void*, const PRESPARAMS*)
{
    auto* widget = new NotebookWidget(self.style);
    // The widget holds both callbacks itself, so the captured pointer lasts as long as they do.
    // The Window is looked up at each call, and without one the request is dropped.
    widget->turnRequested = [widget](ULONG pageId, bool byTab) {
        if (Window* book = WindowFromWidget(widget))
            TurnToPage(*book, *widget, pageId, byTab);
    };
    widget->pageAreaChanged = [widget]() {
        if (Window* book = WindowFromWidget(widget))
            ShowTopPage(*book, *widget);
    };
    return widget;
}

}  // namespace

MRESULT NotebookWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window* book = WindowFromHandle(hwnd);
    NotebookWidget* widget = book ? BookOf(*book) : nullptr;
    if (!widget)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    NotebookModel& model = widget->Model();
    // Holds a page id for the messages that carry one. BKM_SETDIMENSIONS has a size in mp1
    // instead, and so passes mp1 on unchanged.
    const ULONG pageId = LONGFROMMP(mp1);
    switch (msg) {
    case BKM_INSERTPAGE: {
        const ULONG id = model.Insert(pageId, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
        // Zero means that the model refused the page, so it cannot serve as a page id.
        if (id == 0)
            return Fail(PMERR_INVALID_PARAMETER, 0);
        ShowTopPage(*book, *widget);
        return MRFROMLONG(id);
    }
    case BKM_DELETEPAGE:
        return DeletePages(*book, *widget, pageId, SHORT1FROMMP(mp2));
    case BKM_SETPAGEDATA: {
        BookPage* page = model.Find(pageId);
        if (!page)
            return Fail(PMERR_INVALID_PARAMETER, FALSE);
        page->data = mp2;
        return MRFROMLONG(TRUE);
    }
    case BKM_QUERYPAGEDATA: {
        const BookPage* page = model.Find(pageId);
        if (!page)
            return Fail(PMERR_INVALID_PARAMETER, BOOKERR_INVALID_PARAMETERS);
        return page->data;
    }
    case BKM_SETSTATUSLINETEXT:
        return SetPageText(*widget, pageId, mp2, false);
    case BKM_SETTABTEXT:
        return SetPageText(*widget, pageId, mp2, true);
    case BKM_SETTABNAME: {
        BookPage* page = model.Find(pageId);
        if (!page)
            return Fail(PMERR_INVALID_PARAMETER, FALSE);
        // Screen readers get this name in place of the tab text; null or an empty name brings the
        // tab text back.
        const char* name = static_cast<const char*>(PVOIDFROMMP(mp2));
        page->tabName = name ? name : "";
        return MRFROMLONG(TRUE);
    }
    case BKM_QUERYPAGEID: {
        const ULONG id = model.Query(pageId, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
        // The model already answers with the error value, so just the last error is added and the
        // value passed on.
        if (id == BOOKERR_INVALID_PARAMETERS)
            SetLastError(PMERR_INVALID_PARAMETER);
        return MRFROMLONG(id);
    }
    case BKM_QUERYPAGECOUNT: {
        const ULONG count = model.Count(pageId, SHORT1FROMMP(mp2));
        if (count == BOOKERR_INVALID_PARAMETERS)
            SetLastError(PMERR_INVALID_PARAMETER);
        return MRFROMLONG(count);
    }
    case BKM_TURNTOPAGE:
        return MRFROMLONG(TurnToPage(*book, *widget, pageId, false));
    case BKM_SETPAGEWINDOWHWND:
        return SetPageWindow(*book, *widget, pageId, HWNDFROMMP(mp2));
    case BKM_QUERYPAGEWINDOWHWND: {
        const BookPage* page = model.Find(pageId);
        if (!page)
            return Fail(PMERR_INVALID_PARAMETER, BOOKERR_INVALID_PARAMETERS);
        // The page may still hold the handle of a destroyed window; the program is told 0 instead.
        return MPFROMHWND(PageWindow(*page) ? page->window : 0);
    }
    case BKM_SETDIMENSIONS:
        return SetDimensions(*book, *widget, mp1, SHORT1FROMMP(mp2));
    case WM_SIZE:
        // Fits the page window to the new size, then lets the default procedure see the message
        // too.
        ShowTopPage(*book, *widget);
        break;
    default:
        break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Installs the accessibility factory along with the class, so it is in place before a window of
// the class can be created.
void RegisterNotebookClass()
{
    RegisterBuiltinClass(WC_NOTEBOOK, CreateNotebook, NotebookWindowProc);
    InstallNotebookAccessibility();
}
