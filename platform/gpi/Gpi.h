#pragma once
// GPI: presentation spaces, device contexts and the drawing calls, drawn
// onto surfaces (a window's backing image or a tool's image, Surface.h) in
// the fixed colour table (Colors.h); WinDrawText and WinFillRect draw
// through the same output. Seams: the drawing journal of testing/ takes
// every call that reaches a device, and named calls can be made to fail.
//
// The presentation space object behind an HPS: the drawing state the program
// sets, and the devices its drawing goes to (the surface's image and, when
// attached, a journal).

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/pmgpi.h"
#include "platform/pmtest.h"

struct Surface;

// A font as it draws and measures: built once per font selection and box.
struct TextFont {
    QFont font;
    QFontMetricsF metrics{QFont()};
    std::string face;    // UTF-8, the face actually used
    double pixelSize = 0;
    LONG ascender = 0;   // whole pixels above the baseline
    LONG descender = 0;  // whole pixels below it
    FONTMETRICS fm{};
    // The advance of every text measured in this font: a paint measures each
    // of its texts several times (unseen, seen, and to place others by it),
    // and every measurement shapes the text anew.
    mutable std::unordered_map<QString, double> advances;
    double Advance(const QString& text) const;
};

struct LogicalFont {
    FATTRS attrs{};
    QFont font;          // matched face; its size follows the character box
    bool exact = false;
};

struct GpiPath {
    bool open = false;      // between GpiBeginPath and GpiEndPath
    bool defined = false;   // ended and not yet used
    bool needStart = true;  // the next line starts at the current position
    QPainterPath shape;     // device coordinates, PM orientation
    std::vector<POINTL> points;
};

struct PresentationSpace {
    HPS handle = 0;
    HDC hdc = 0;
    bool ownsDC = false;  // a cached presentation space made its own context

    POINTL position{0, 0};  // world coordinates
    LONG color = CLR_NEUTRAL;
    LONG lineType = LINETYPE_SOLID;
    LONG lineWidthGeom = 1;
    FIXED lineWidth = LINEWIDTH_NORMAL;  // of lines, boxes and arcs outside paths, as a multiple of one pixel
    GpiPath path;

    std::map<LONG, LogicalFont> fonts;
    LONG charSet = LCID_DEFAULT;
    SIZEF charBox{0, 0};
    std::map<std::tuple<LONG, FIXED, FIXED>, TextFont> fontCache;

    // World -> device, in PM orientation: the model transform, then the
    // default view. Output maps through model; the two parts are kept apart
    // so that the program composes its model transform without the view.
    QTransform model;
    QTransform modelTransform;
    QTransform defaultView;
    // Matrices this space handed out, with the exact transforms they round,
    // so that a rotation and its inverse given back compose to the identity.
    std::vector<std::pair<MATRIXLF, QTransform>> handedOut;

    pmtest::Journal* journal = nullptr;
    std::string journalName;

    // Drawing controls: with display off nothing reaches a device; with
    // boundary on every drawing call widens bounds (device coordinates).
    bool display = true;
    bool boundary = false;
    bool hasBounds = false;
    QRectF bounds;
    // The box of each call that widened bounds, in order, up to a limit.
    std::vector<QRectF> boundaryBoxes;
    bool boundaryBoxesDropped = false;

    // Attributes kept by GpiSavePS, newest last.
    struct SavedAttributes {
        POINTL position;
        LONG color;
        LONG lineType;
        LONG lineWidthGeom;
        FIXED lineWidth;
        LONG charSet;
        SIZEF charBox;
        QTransform modelTransform;
        QTransform defaultView;
    };
    std::vector<SavedAttributes> saved;

    Surface* surface() const;
    const TextFont& CurrentFont();
    void DropFonts(LONG lcid);
};

// Error codes of WinGetLastError for handles that are no presentation space
// or no device context.
#define PMERR_INV_HPS 0x2001
#define PMERR_INV_HDC 0x2002

PresentationSpace* SpaceFromHandle(HPS hps);
// The space of hps; 0 (with the last error set) for a handle that is none,
// or when a test makes the named call fail.
PresentationSpace* SpaceForCall(HPS hps, const char* call);
HPS RegisterSpace(std::unique_ptr<PresentationSpace> ps);
void UnregisterSpace(HPS hps);

// The journal a space writes to: its own, else the one attached to all spaces.
pmtest::Journal* JournalOf(const PresentationSpace& ps, std::string& name);
