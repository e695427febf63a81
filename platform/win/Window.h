#pragma once
// Windows: the window object behind every HWND, backed by one QWidget, and
// the services the other parts of the platform build on: message queue and
// modal loops, window classes and their registry, frames, menus and
// accelerators, focus, pointers, painting into backing images, geometry in
// PM coordinates, string and resource lookup, the exit list. Controls,
// notebook, file dialog and help are windows of classes built on these.
// Seams: the resources looked up (pmtest::UseResources), the modal handler
// asked by every modal loop (testing/Testing.h), and the help hook
// (HelpHook.h), through which F1 reaches the help manager.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pmres.h"
#include "platform/pmtypes.h"
#include "platform/pmwin.h"

struct Surface;

// Error codes of WinGetLastError (only the low 16 bits are meaningful).
#define PMERR_INVALID_HWND 0x1001
#define PMERR_INVALID_FLAG 0x1019
#define PMERR_RESOURCE_NOT_FOUND 0x100A
#define PMERR_INVALID_PARAMETER 0x1208
#define PMERR_NOT_REGISTERED 0x1015
#define PMERR_WINDOW_NOT_CREATED 0x1034
#define PMERR_CALL_FAILED 0x1036
#define PMERR_CANNOT_SET_FOCUS 0x1037

// Per-class state that a control keeps beside its widget.
struct WindowExtension {
    virtual ~WindowExtension() = default;
};

struct Window {
    HWND handle = 0;
    LHANDLE classKey = 0;      // a WC_ value for built-in classes, else an id of the registered name
    std::string className;     // the registered name, or "#<n>" for a built-in class
    PFNWP proc = nullptr;
    ULONG classStyle = 0;
    HWND parent = 0;           // HWND_DESKTOP for a top-level window
    HWND owner = 0;
    USHORT id = 0;
    ULONG style = 0;           // WS_ and class styles; WS_VISIBLE is kept in step with the widget
    std::string text;          // UTF-8
    PRESPARAMS pres{};         // font and foreground colour given at creation (font text copied below)
    std::string presFont;

    // PM rectangle relative to the parent: origin bottom left, y up.
    LONG x = 0, y = 0, cx = 0, cy = 0;
    QRect appliedGeometry;     // the Qt geometry last set from (or read into) the PM rectangle

    QPointer<QWidget> widget;  // null for windows that show nothing of their own (title bar of a top-level frame)
    std::vector<HWND> children;  // z-order, topmost first

    std::unique_ptr<Surface> surface;  // created when the window is first drawn on
    HDC windowDC = 0;                  // from WinOpenWindowDC
    bool invalid = true;               // needs WM_PAINT before it is next shown
    bool inPaint = false;              // WM_PAINT is being handled

    bool destroying = false;
    bool accessibleLive = false;   // WinSetAccessibleLive
    bool accessiblePanel = false;  // WinSetAccessiblePanel
    std::unique_ptr<WindowExtension> extension;

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

// Null for 0, HWND_DESKTOP and handles of destroyed windows.
Window* WindowFromHandle(HWND hwnd);
// The window a widget (or one of its inner widgets, such as a spin box's line edit) stands for.
Window* WindowFromWidget(const QWidget* widget);

// Built-in control classes. The factory builds the control's widget without
// a parent; the platform parents, places, styles and shows it.
using ControlFactory = QWidget* (*)(Window& self, const void* ctlData, const PRESPARAMS* pres);
void RegisterBuiltinClass(PCSZ cls, ControlFactory factory, PFNWP proc);
bool IsClass(const Window& w, PCSZ cls);
LHANDLE ClassKeyOf(PCSZ cls);  // a built-in WC_ value as is, a name by its registration

// Creates a window of any class with its widget (the generic path of
// WinCreateWindow and of dialog templates). Sends WM_CREATE; 0 on failure.
HWND CreateWindowOfClass(HWND parent, PCSZ cls, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy,
                         HWND owner, ULONG id, const void* ctlData, const PRESPARAMS* pres);
// The widget that hosts a window's children (its own widget).
QWidget* HostWidget(HWND hwnd);
// Moves a window under another parent in both the window tree and the widget tree.
void ReparentWindow(Window& w, HWND newParent);

// WM_CONTROL to the owner with MPFROM2SHORT(id, code).
void SendControlNotify(Window& control, USHORT code, MPARAM mp2);

// Dialog units to pixels: 2 pixels per unit each way, so the dialog font
// (9 points) fits an 8-unit text line and a 12-unit push button; both grow
// alike with the desktop's text size (text/FontScale.h).
LONG DialogUnitsToPixelsX(LONG du);
LONG DialogUnitsToPixelsY(LONG du);

// Geometry between the PM rectangle and the widget.
void ApplyGeometry(Window& w);        // places the widget from the PM rectangle
void SyncGeometryFromWidget(Window& w);  // reads the PM rectangle back after Qt moved or resized the widget
void SetWindowRect(Window& w, LONG x, LONG y, LONG cx, LONG cy);  // moves and sizes; WM_SIZE on a change

// Painting.
Surface& SurfaceOf(Window& w);        // the window's backing image, created on first use
void DeliverPaint(Window& w);         // sends WM_PAINT now if the window is invalid

// Modal loops: dispatches posted messages and Qt events until the window is
// dismissed or destroyed (or WM_QUIT arrives, which stays queued). Returns
// the dismissal value, DID_ERROR otherwise.
ULONG RunModalLoop(Window& w);

void SetLastError(ERRORID error);

// A window's text as it is shown.
QString ShownText(const Window& w);
