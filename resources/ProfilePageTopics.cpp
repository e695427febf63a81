/*
 * Defines Presentation Manager dialog templates for the pages on which problem types are switched
 * on or off by topic. Each page is a private table of check boxes closed by a Help button, plus a
 * template that refers to the table and counts its rows with std::size, so adding a row needs no
 * separate count. The check boxes toggle themselves and are independent, so any number may be
 * ticked, including none. Their state is not part of the tables; code has to set and read it
 * through the control ids. As y grows upwards, the first row of a page has the largest y.
 */
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"

#include <iterator>

namespace {

// Labels and frames that no code addresses.
constexpr USHORT LabelId = 0xFFFF;

// Ids follow the alphabetical order of the English labels, not the screen order: Circles is 201
// and Triangles 205, while the top row, Rectangles, is 203. Rows step down by 14 units from y 103
// and are 10 high, leaving a gap of 4. WS_GROUP on the first check box opens the group that the
// arrow keys move through, and WS_GROUP on Help ends it.
const DLGCONTROL AreaSetupControls[] = {
    {WC_BUTTON, 203, NLS_TEXT("Notebook Topics", "Rectangles"), 8, 103, 115, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 204, NLS_TEXT("Notebook Topics", "Squares"), 8, 89, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 201, NLS_TEXT("Notebook Topics", "Circles"), 8, 75, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 205, NLS_TEXT("Notebook Topics", "Triangles"), 8, 61, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 202, NLS_TEXT("Notebook Topics", "Parallelograms"), 8, 47, 115, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The short list still starts at y 103, so the first row lines up with that of the other topic
// pages and the space below stays empty down to Help, whose top edge is at 18.
const DLGCONTROL DateTimeControls[] = {
    {WC_BUTTON, 301, NLS_TEXT("Notebook Topics", "Level 1"), 8, 103, 128, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 302, NLS_TEXT("Notebook Topics", "Level 2"), 8, 89, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The top row is 402 and the bottom one 401, so a row's position cannot be turned into its id.
// Reordering rows changes the Tab order but leaves the ids, and so the meaning of each box, as
// they are.
const DLGCONTROL FactorsControls[] = {
    {WC_BUTTON, 402, NLS_TEXT("Notebook Topics", "Greatest Common Factor"), 8, 103, 143, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 404, NLS_TEXT("Notebook Topics", "Prime Factorization"), 8, 89, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 403, NLS_TEXT("Notebook Topics", "Least Common Multiple"), 8, 75, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 401, NLS_TEXT("Notebook Topics", "Factors"), 8, 61, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The label Circles also appears on the area and perimeter pages with the same NLS_TEXT context,
// so the three pass identical arguments and cannot be told apart there; only the ids 603, 201 and
// 1101 differ.
const DLGCONTROL GeometrySetupControls[] = {
    {WC_BUTTON, 604, NLS_TEXT("Notebook Topics", "2D Shapes"), 8, 103, 143, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 602, NLS_TEXT("Notebook Topics", "Basic Lines and Angles"), 8, 89, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 601, NLS_TEXT("Notebook Topics", "Advanced Lines and Angles"), 8, 75, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 603, NLS_TEXT("Notebook Topics", "Circles"), 8, 61, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Powers and Roots hold the lowest ids, 701 and 702, although they are the last two rows; the four
// basic operations take 703 to 706. With six rows the last one sits at y 33, so one more step of
// 14 would put a row at 19, just 1 unit above the top of Help.
const DLGCONTROL IntegerSetupControls[] = {
    {WC_BUTTON, 703, NLS_TEXT("Notebook Topics", "Addition"), 8, 103, 135, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 706, NLS_TEXT("Notebook Topics", "Subtraction"), 8, 89, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 705, NLS_TEXT("Notebook Topics", "Multiplication"), 8, 75, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 704, NLS_TEXT("Notebook Topics", "Division"), 8, 61, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 701, NLS_TEXT("Notebook Topics", "Powers"), 8, 47, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 702, NLS_TEXT("Notebook Topics", "Roots"), 8, 33, 135, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Here ids and screen order agree, 801 above 802, but that does not hold for most of the other
// topic tables.
const DLGCONTROL LogicControls[] = {
    {WC_BUTTON, 801, NLS_TEXT("Notebook Topics", "And"), 8, 103, 136, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 802, NLS_TEXT("Notebook Topics", "Or"), 8, 89, 136, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Mass is 903 and sits above Volume, which is 902, so the last two ids run against the screen
// order.
const DLGCONTROL MetricSetupControls[] = {
    {WC_BUTTON, 901, NLS_TEXT("Notebook Topics", "Metric Length"), 8, 103, 122, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 903, NLS_TEXT("Notebook Topics", "Metric Mass"), 8, 89, 122, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 902, NLS_TEXT("Notebook Topics", "Metric Volume"), 8, 75, 122, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The labels for opposite conversions are close in wording, so check the id when editing: 1002
// turns fractions into percent and 1005 goes the other way, as do 1001 and 1004 for decimals.
const DLGCONTROL PercentControls[] = {
    {WC_BUTTON, 1002, NLS_TEXT("Notebook Topics", "Fractions to percent"), 8, 103, 143, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1005, NLS_TEXT("Notebook Topics", "Percent to fractions"), 8, 89, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1001, NLS_TEXT("Notebook Topics", "Decimals to percent"), 8, 75, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1004, NLS_TEXT("Notebook Topics", "Percent to decimal"), 8, 61, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1003, NLS_TEXT("Notebook Topics", "Percent of a number"), 8, 47, 143, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Offers the same five shapes in the same order as the area table, with each check box id 900
// higher: Rectangles is 203 there and 1103 here. A shape added to one page needs its own id on the
// other.
const DLGCONTROL PerimeterSetupControls[] = {
    {WC_BUTTON, 1103, NLS_TEXT("Notebook Topics", "Rectangles"), 8, 103, 128, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1104, NLS_TEXT("Notebook Topics", "Squares"), 8, 89, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1101, NLS_TEXT("Notebook Topics", "Circles"), 8, 75, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1105, NLS_TEXT("Notebook Topics", "Triangles"), 8, 61, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1102, NLS_TEXT("Notebook Topics", "Parallelograms"), 8, 47, 128, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// A single check box carries both WS_GROUP and WS_TABSTOP, so it forms a group of its own ahead of
// Help.
const DLGCONTROL ZingersControls[] = {
    {WC_BUTTON, 1201, NLS_TEXT("Notebook Topics", "Zingers"), 8, 103, 121, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The empty group boxes only draw frames, and their sizes fit their contents: 16 units high for
// one check box, 28 for a main box with an indented one below. In a tall frame the boxes sit 15
// and 4 units above its base, so the frame at 93 holds rows at 108 and 97. Indented boxes start 12
// units further right and are 12 narrower, keeping the right edge. Nothing here ties an indented
// box to the one above, and Mixed labels four boxes, 502, 504, 508 and 511, so code must tell them
// apart by id.
const DLGCONTROL FractionSetupControls[] = {
    {WC_STATIC, LabelId, "", 6, 93, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 6, 63, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 6, 33, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 105, 88, 16, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 87, 88, 16, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 57, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_STATIC, LabelId, "", 100, 27, 88, 28, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_BUTTON, 505, NLS_TEXT("Notebook Topics", "Equivalent"), 10, 108, 80, 10, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 506, NLS_TEXT("Notebook Topics", "Improper"), 22, 97, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 501, NLS_TEXT("Notebook Topics", "Addition"), 10, 78, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 502, NLS_TEXT("Notebook Topics", "Mixed"), 22, 67, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 510, NLS_TEXT("Notebook Topics", "Subtraction"), 10, 48, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 511, NLS_TEXT("Notebook Topics", "Mixed"), 22, 37, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 509, NLS_TEXT("Notebook Topics", "\"OF\""), 104, 108, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 512, NLS_TEXT("Notebook Topics", "Compare"), 104, 90, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 507, NLS_TEXT("Notebook Topics", "Multiplication"), 104, 72, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 508, NLS_TEXT("Notebook Topics", "Mixed"), 116, 61, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 503, NLS_TEXT("Notebook Topics", "Division"), 104, 42, 80, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 504, NLS_TEXT("Notebook Topics", "Mixed"), 116, 31, 68, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Topics", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

// The width is the check box width plus 14: 8 units on the left and 6 on the right, here 115 + 14
// = 129. The other single column pages below keep the same sum, so change both numbers together.
const DLGTEMPLATE Dialog200 = {200, NLS_TEXT("Notebook Topics", "Area Setup"), 0, 0, 129, 125, 0, FCF_TITLEBAR, AreaSetupControls, std::size(AreaSetupControls), {}, "Notebook Topics"};
// Check boxes of 128 units give 128 + 14 = 142.
const DLGTEMPLATE Dialog300 = {300, NLS_TEXT("Notebook Topics", "Date / Time"), 0, 0, 142, 125, 0, FCF_TITLEBAR, DateTimeControls, std::size(DateTimeControls), {}, "Notebook Topics"};
// The widest single column size, 157, comes from check boxes of 143 units and is shared with the
// geometry and percent pages.
const DLGTEMPLATE Dialog400 = {400, NLS_TEXT("Notebook Topics", "Factors"), 0, 0, 157, 125, 0, FCF_TITLEBAR, FactorsControls, std::size(FactorsControls), {}, "Notebook Topics"};
// The check box ids count up from the page id, so 600 owns 601 to 604.
const DLGTEMPLATE Dialog600 = {600, NLS_TEXT("Notebook Topics", "Geometry Setup"), 0, 0, 157, 125, 0, FCF_TITLEBAR, GeometrySetupControls, std::size(GeometrySetupControls), {}, "Notebook Topics"};
// The height of 125 is the same on each topic page, however many rows it has; six rows are the
// most used in a single column.
const DLGTEMPLATE Dialog700 = {700, NLS_TEXT("Notebook Topics", "Integer Setup"), 0, 0, 149, 125, 0, FCF_TITLEBAR, IntegerSetupControls, std::size(IntegerSetupControls), {}, "Notebook Topics"};
// Check boxes of 136 units give 136 + 14 = 150.
const DLGTEMPLATE Dialog800 = {800, NLS_TEXT("Notebook Topics", "Logic"), 0, 0, 150, 125, 0, FCF_TITLEBAR, LogicControls, std::size(LogicControls), {}, "Notebook Topics"};
// Check boxes of 122 units give 122 + 14 = 136.
const DLGTEMPLATE Dialog900 = {900, NLS_TEXT("Notebook Topics", "Metric Setup"), 0, 0, 136, 125, 0, FCF_TITLEBAR, MetricSetupControls, std::size(MetricSetupControls), {}, "Notebook Topics"};
// Page ids step by 100, which leaves 99 control ids for each page before they run into the next
// one.
const DLGTEMPLATE Dialog1000 = {1000, NLS_TEXT("Notebook Topics", "Percent"), 0, 0, 157, 125, 0, FCF_TITLEBAR, PercentControls, std::size(PercentControls), {}, "Notebook Topics"};
// Although its rows mirror the area page, this page is 142 wide against 129, because its check
// boxes are 128 units rather than 115.
const DLGTEMPLATE Dialog1100 = {1100, NLS_TEXT("Notebook Topics", "Perimeter Setup"), 0, 0, 142, 125, 0, FCF_TITLEBAR, PerimeterSetupControls, std::size(PerimeterSetupControls), {}, "Notebook Topics"};
// Check boxes of 121 units give 121 + 14 = 135.
const DLGTEMPLATE Dialog1200 = {1200, NLS_TEXT("Notebook Topics", "Zingers"), 0, 0, 135, 125, 0, FCF_TITLEBAR, ZingersControls, std::size(ZingersControls), {}, "Notebook Topics"};
// The width comes from the frames here: the right column starts at 100 and is 88 wide, ending at
// 188, and the usual margin of 6 makes 194.
const DLGTEMPLATE Dialog500 = {500, NLS_TEXT("Notebook Topics", "Fraction Setup"), 0, 0, 194, 125, 0, FCF_TITLEBAR, FractionSetupControls, std::size(FractionSetupControls), {}, "Notebook Topics"};
