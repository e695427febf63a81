#include "platform/pmwin.h"
#include "resources/dialogs.h"

#include <iterator>

namespace {

// Labels and frames that no code addresses.
constexpr USHORT LabelId = 0xFFFF;

const DLGCONTROL AreaFormulas2DControls[] = {
    {WC_BUTTON, 3201, "Area Rectangles", 8, 114, 121, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3202, "Area Squares", 8, 100, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3203, "Area Circles", 8, 86, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3204, "Area Triangles", 8, 72, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3205, "Area Parallelograms", 8, 58, 121, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL PerimeterFormulasControls[] = {
    {WC_BUTTON, 3301, "Perimeter Rectangles", 8, 103, 146, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3302, "Perimeter Squares", 8, 89, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3303, "Perimeter Circles", 8, 75, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3304, "Perimeter Triangles", 8, 61, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3305, "Perimeter Parallelograms", 8, 47, 146, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL VolumeFormulasControls[] = {
    {WC_BUTTON, 3404, "Volume Rectangular Prisms", 8, 103, 156, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3403, "Volume Triangular Prism", 8, 92, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3402, "Volume Cylinders", 8, 81, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3401, "Volume Spheres", 8, 70, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3405, "Volume Triangular Pyramid", 8, 59, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3406, "Volume Rectangular Pyramid", 8, 48, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3407, "Volume Square Pyramid", 8, 37, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3408, "Volume Cone", 8, 26, 156, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL AreaFormulas3DControls[] = {
    {WC_BUTTON, 3501, "Surface Area of Cube", 8, 114, 158, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3502, "Surface Area Rectangular Prism", 8, 100, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3503, "Surface Area Triangular Prism", 8, 86, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3504, "Surface Area of Sphere", 8, 72, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3505, "Surface Area of Cone", 8, 58, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3506, "Surface Area of Cylinder", 8, 44, 158, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

const DLGTEMPLATE Dialog3200 = {3200, "Area Formulas 2D", 0, 0, 135, 136, 0, FCF_TITLEBAR, AreaFormulas2DControls, std::size(AreaFormulas2DControls), {}};
const DLGTEMPLATE Dialog3300 = {3300, "Perimeter Formulas", 0, 0, 160, 125, 0, FCF_TITLEBAR, PerimeterFormulasControls, std::size(PerimeterFormulasControls), {}};
const DLGTEMPLATE Dialog3400 = {3400, "Volume Formulas", 0, 0, 170, 125, 0, FCF_TITLEBAR, VolumeFormulasControls, std::size(VolumeFormulasControls), {}};
const DLGTEMPLATE Dialog3500 = {3500, "Area Formulas 3D", 0, 0, 172, 136, 0, FCF_TITLEBAR, AreaFormulas3DControls, std::size(AreaFormulas3DControls), {}};
