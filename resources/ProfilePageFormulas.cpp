/*
 * Lays out four notebook pages on which kinds of formula questions are switched on and off: areas,
 * perimeters, volumes and surface areas. Each page is a column of check boxes over a help button,
 * described by a control table, and a dialog template at the end takes the table and its count.
 * Code reaches a box by its id, which is the page number plus a small offset.
 */
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"

#include <iterator>

namespace {

// Labels and frames that no code addresses.
constexpr USHORT LabelId = 0xFFFF;

// WS_GROUP on the first box and again on the help button makes the boxes one group, through which
// the arrow keys move. A box of style BS_AUTOCHECKBOX changes its own mark when it is clicked, so
// code that handles the click must not toggle it a second time.
const DLGCONTROL AreaFormulas2DControls[] = {
    {WC_BUTTON, 3201, NLS_TEXT("Notebook Formulas", "Area Rectangles"), 8, 114, 121, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3202, NLS_TEXT("Notebook Formulas", "Area Squares"), 8, 100, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3203, NLS_TEXT("Notebook Formulas", "Area Circles"), 8, 86, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3204, NLS_TEXT("Notebook Formulas", "Area Triangles"), 8, 72, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3205, NLS_TEXT("Notebook Formulas", "Area Parallelograms"), 8, 58, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Formulas", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The help button has id 3 on every page. That does not clash, because the ids are looked up
// within one page and BS_HELP makes the button send a help request instead of a command.
const DLGCONTROL PerimeterFormulasControls[] = {
    {WC_BUTTON, 3301, NLS_TEXT("Notebook Formulas", "Perimeter Rectangles"), 8, 103, 146, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3302, NLS_TEXT("Notebook Formulas", "Perimeter Squares"), 8, 89, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3303, NLS_TEXT("Notebook Formulas", "Perimeter Circles"), 8, 75, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3304, NLS_TEXT("Notebook Formulas", "Perimeter Triangles"), 8, 61, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3305, NLS_TEXT("Notebook Formulas", "Perimeter Parallelograms"), 8, 47, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Formulas", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The ids do not follow the order on the page: the first four boxes run from 3404 down to 3401,
// then 3405 to 3408 follow. The order of the table sets the tab order, so neither may be derived
// from the other. Eight boxes need a step of 11 instead of 14: the last stands at 103 - 7 * 11 =
// 26, above the help button that ends at 18, while a step of 14 would put it at 5, over the
// button.
const DLGCONTROL VolumeFormulasControls[] = {
    {WC_BUTTON, 3404, NLS_TEXT("Notebook Formulas", "Volume Rectangular Prisms"), 8, 103, 156, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3403, NLS_TEXT("Notebook Formulas", "Volume Triangular Prism"), 8, 92, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3402, NLS_TEXT("Notebook Formulas", "Volume Cylinders"), 8, 81, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3401, NLS_TEXT("Notebook Formulas", "Volume Spheres"), 8, 70, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3405, NLS_TEXT("Notebook Formulas", "Volume Triangular Pyramid"), 8, 59, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3406, NLS_TEXT("Notebook Formulas", "Volume Rectangular Pyramid"), 8, 48, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3407, NLS_TEXT("Notebook Formulas", "Volume Square Pyramid"), 8, 37, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3408, NLS_TEXT("Notebook Formulas", "Volume Cone"), 8, 26, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Formulas", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Here ids and positions run together: box n has id 3500 + n and stands at 114 - 14 * (n - 1), so
// the sixth is 3506 at y 44.
const DLGCONTROL AreaFormulas3DControls[] = {
    {WC_BUTTON, 3501, NLS_TEXT("Notebook Formulas", "Surface Area of Cube"), 8, 114, 158, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3502, NLS_TEXT("Notebook Formulas", "Surface Area Rectangular Prism"), 8, 100, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3503, NLS_TEXT("Notebook Formulas", "Surface Area Triangular Prism"), 8, 86, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3504, NLS_TEXT("Notebook Formulas", "Surface Area of Sphere"), 8, 72, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3505, NLS_TEXT("Notebook Formulas", "Surface Area of Cone"), 8, 58, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3506, NLS_TEXT("Notebook Formulas", "Surface Area of Cylinder"), 8, 44, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Formulas", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

// The width follows from the boxes: they end at 8 + 121 = 129, and 6 more give 135. The other
// three pages keep the same margin.
const DLGTEMPLATE Dialog3200 = {3200, NLS_TEXT("Notebook Formulas", "Area Formulas 2D"), 0, 0, 135, 136, 0, FCF_TITLEBAR, AreaFormulas2DControls, std::size(AreaFormulas2DControls), {}, "Notebook Formulas"};
const DLGTEMPLATE Dialog3300 = {3300, NLS_TEXT("Notebook Formulas", "Perimeter Formulas"), 0, 0, 160, 125, 0, FCF_TITLEBAR, PerimeterFormulasControls, std::size(PerimeterFormulasControls), {}, "Notebook Formulas"};
// The top box ends at 103 + 10 = 113, which leaves 12 free above it in a height of 125; the pages
// that start their boxes at 114 are 136 high for the same reason.
const DLGTEMPLATE Dialog3400 = {3400, NLS_TEXT("Notebook Formulas", "Volume Formulas"), 0, 0, 170, 125, 0, FCF_TITLEBAR, VolumeFormulasControls, std::size(VolumeFormulasControls), {}, "Notebook Formulas"};
const DLGTEMPLATE Dialog3500 = {3500, NLS_TEXT("Notebook Formulas", "Area Formulas 3D"), 0, 0, 172, 136, 0, FCF_TITLEBAR, AreaFormulas3DControls, std::size(AreaFormulas3DControls), {}, "Notebook Formulas"};
