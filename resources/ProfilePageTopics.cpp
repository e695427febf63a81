#include "platform/pmwin.h"
#include "resources/dialogs.h"

#include <iterator>

namespace {

// Labels and frames that no code addresses.
constexpr USHORT LabelId = 0xFFFF;

const DLGCONTROL AreaSetupControls[] = {
    {WC_BUTTON, 203, "Rectangles", 8, 103, 115, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 204, "Squares", 8, 89, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 201, "Circles", 8, 75, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 205, "Triangles", 8, 61, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 202, "Parallelograms", 8, 47, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL DateTimeControls[] = {
    {WC_BUTTON, 301, "Level 1", 8, 103, 128, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 302, "Level 2", 8, 89, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL FactorsControls[] = {
    {WC_BUTTON, 402, "Greatest Common Factor", 8, 103, 143, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 404, "Prime Factorization", 8, 89, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 403, "Least Common Multiple", 8, 75, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 401, "Factors", 8, 61, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL GeometrySetupControls[] = {
    {WC_BUTTON, 604, "2D Shapes", 8, 103, 143, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 602, "Basic Lines and Angles", 8, 89, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 601, "Advanced Lines and Angles", 8, 75, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 603, "Circles", 8, 61, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL IntegerSetupControls[] = {
    {WC_BUTTON, 703, "Addition", 8, 103, 135, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 706, "Subtraction", 8, 89, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 705, "Multiplication", 8, 75, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 704, "Division", 8, 61, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 701, "Powers", 8, 47, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 702, "Roots", 8, 33, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL LogicControls[] = {
    {WC_BUTTON, 801, "And", 8, 103, 136, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 802, "Or", 8, 89, 136, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL MetricSetupControls[] = {
    {WC_BUTTON, 901, "Metric Length", 8, 103, 122, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 903, "Metric Mass", 8, 89, 122, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 902, "Metric Volume", 8, 75, 122, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL PercentControls[] = {
    {WC_BUTTON, 1002, "Fractions to percent", 8, 103, 143, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1005, "Percent to fractions", 8, 89, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1001, "Decimals to percent", 8, 75, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1004, "Percent to decimal", 8, 61, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1003, "Percent of a number", 8, 47, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL PerimeterSetupControls[] = {
    {WC_BUTTON, 1103, "Rectangles", 8, 103, 128, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1104, "Squares", 8, 89, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1101, "Circles", 8, 75, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1105, "Triangles", 8, 61, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1102, "Parallelograms", 8, 47, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL ZingersControls[] = {
    {WC_BUTTON, 1201, "Zingers", 8, 103, 121, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGCONTROL FractionSetupControls[] = {
    {WC_STATIC, LabelId, "", 6, 93, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 6, 63, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 6, 33, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 105, 88, 16, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 87, 88, 16, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 57, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 27, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_BUTTON, 505, "Equivalent", 10, 108, 80, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 506, "Improper", 22, 97, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 501, "Addition", 10, 78, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 502, "Mixed", 22, 67, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 510, "Subtraction", 10, 48, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 511, "Mixed", 22, 37, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 509, "\"OF\"", 104, 108, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 512, "Compare", 104, 90, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 507, "Multiplication", 104, 72, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 508, "Mixed", 116, 61, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 503, "Division", 104, 42, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 504, "Mixed", 116, 31, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, "Help for this Page", 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

const DLGTEMPLATE Dialog200 = {200, "Area Setup", 0, 0, 129, 125, 0, FCF_TITLEBAR, AreaSetupControls, std::size(AreaSetupControls), {}};
const DLGTEMPLATE Dialog300 = {300, "Date / Time", 0, 0, 142, 125, 0, FCF_TITLEBAR, DateTimeControls, std::size(DateTimeControls), {}};
const DLGTEMPLATE Dialog400 = {400, "Factors", 0, 0, 157, 125, 0, FCF_TITLEBAR, FactorsControls, std::size(FactorsControls), {}};
const DLGTEMPLATE Dialog600 = {600, "Geometry Setup", 0, 0, 157, 125, 0, FCF_TITLEBAR, GeometrySetupControls, std::size(GeometrySetupControls), {}};
const DLGTEMPLATE Dialog700 = {700, "Integer Setup", 0, 0, 149, 125, 0, FCF_TITLEBAR, IntegerSetupControls, std::size(IntegerSetupControls), {}};
const DLGTEMPLATE Dialog800 = {800, "Logic", 0, 0, 150, 125, 0, FCF_TITLEBAR, LogicControls, std::size(LogicControls), {}};
const DLGTEMPLATE Dialog900 = {900, "Metric Setup", 0, 0, 136, 125, 0, FCF_TITLEBAR, MetricSetupControls, std::size(MetricSetupControls), {}};
const DLGTEMPLATE Dialog1000 = {1000, "Percent", 0, 0, 157, 125, 0, FCF_TITLEBAR, PercentControls, std::size(PercentControls), {}};
const DLGTEMPLATE Dialog1100 = {1100, "Perimeter Setup", 0, 0, 142, 125, 0, FCF_TITLEBAR, PerimeterSetupControls, std::size(PerimeterSetupControls), {}};
const DLGTEMPLATE Dialog1200 = {1200, "Zingers", 0, 0, 135, 125, 0, FCF_TITLEBAR, ZingersControls, std::size(ZingersControls), {}};
const DLGTEMPLATE Dialog500 = {500, "Fraction Setup", 0, 0, 194, 125, 0, FCF_TITLEBAR, FractionSetupControls, std::size(FractionSetupControls), {}};
