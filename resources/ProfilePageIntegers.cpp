/*
 * Defines Presentation Manager dialog templates for the pages that set operand limits for integer
 * addition, subtraction, multiplication, division, powers and roots. Each page pairs a control
 * table, private to this file, with a template outside the anonymous namespace that refers to it
 * and takes its row count from std::size. The tables hold layout, ids and styles but no ranges or
 * starting values for the spin buttons, so those have to come from code that finds the controls by
 * id. Coordinates are dialog units measured from the bottom left corner, so a larger y sits higher
 * on the page.
 */
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"

#include <iterator>

namespace {

// Labels and frames that no code addresses.
constexpr USHORT LabelId = 0xFFFF;

// Ids do not follow screen order: Max has the odd id and Min the even one, so 1501 is Max a, 1502
// Min a, 1503 Max b and 1504 Min b. Row order sets the Tab order, which runs Min a, Max a, Min b,
// Max b, Help. WS_GROUP on the first spin button and again on Help keeps the four spin buttons in
// one group and Help in its own. Renumbering them to look sequential would swap the two limits for
// code that reads them by id.
const DLGCONTROL IntegerAddControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "a + b ="), 40, 101, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min a"), 6, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1502, "", 30, 77, 48, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max a"), 90, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1501, "", 114, 77, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min b"), 6, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1504, "", 30, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max b"), 90, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1503, "", 114, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Integers", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Matches the addition table row for row, with each spin button id 100 higher, so Min a moves from
// 1502 to 1602. Help keeps id 3 on each page, which works because an id only has to be unique
// within its own dialog. BS_HELP makes the button raise WM_HELP instead of WM_COMMAND, and
// BS_NOPOINTERFOCUS leaves the focus in the current spin button when Help is clicked with the
// mouse.
const DLGCONTROL IntegerSubtractControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "a - b ="), 40, 101, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min a"), 6, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1602, "", 30, 77, 48, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max a"), 90, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1601, "", 114, 77, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min b"), 6, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1604, "", 30, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max b"), 90, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1603, "", 114, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Integers", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The columns are spaced by hand: a label spans x 6 to 28, its spin button 30 to 78, the second
// label 90 to 112 and its spin button 114 to 162. A longer translated label has only those 22
// units before it is cut off. SPBS_FASTSPIN speeds up the count while an arrow is held down, which
// helps with wide ranges.
const DLGCONTROL IntegerMultiplyControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "a x b ="), 40, 101, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min a"), 6, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1702, "", 30, 77, 48, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max a"), 90, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1701, "", 114, 77, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min b"), 6, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1704, "", 30, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max b"), 90, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1703, "", 114, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Integers", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The division sign is not ASCII, so saving this file in another encoding changes the string
// passed to NLS_TEXT as well as the label on screen. Ids keep the Max odd, Min even pattern: 1801
// and 1802 for a, 1803 and 1804 for b.
const DLGCONTROL IntegerDivideControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "a ÷ b ="), 40, 101, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min a"), 6, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1802, "", 30, 77, 48, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max a"), 90, 77, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1801, "", 114, 77, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min b"), 6, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1804, "", 30, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max b"), 90, 57, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1803, "", 114, 57, 48, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Integers", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Here ids do follow screen order, unlike the four arithmetic tables: 2901 is Min a, 2902 Max a,
// 2903 Min x and 2904 Max x. Code shared between the pages cannot assume one id pattern. The
// heading is built from two labels, with x placed 5 units right of and 5 above a so that it reads
// as an exponent; move both together.
const DLGCONTROL PowersControls[] = {
    {WC_STATIC, LabelId, "a", 40, 100, 8, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "x", 45, 105, 8, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min a"), 6, 76, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2901, "", 30, 76, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max a"), 72, 76, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2902, "", 96, 76, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min x"), 6, 56, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2903, "", 30, 56, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max x"), 72, 56, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2904, "", 96, 56, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Integers", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The heading puts x 5 units left of and 5 above the radical, so it reads as the index of the
// root. Ids run in screen order as on the powers page, from 2801 for Min a to 2804 for Max x.
const DLGCONTROL RootsControls[] = {
    {WC_STATIC, LabelId, "x", 40, 75, 8, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "√a", 45, 70, 16, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min a"), 6, 48, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2801, "", 30, 48, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max a"), 72, 48, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2802, "", 96, 48, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Min x"), 6, 28, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2803, "", 30, 28, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Integers", "Max x"), 72, 28, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2804, "", 96, 28, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Integers", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

// A const at namespace scope is local to its file unless an earlier declaration makes it extern,
// so other files can use these templates only through declarations such as those in a shared
// header. The last field repeats the context name given to NLS_TEXT; keep the two the same.
const DLGTEMPLATE Dialog1500 = {1500, NLS_TEXT("Notebook Integers", "Integer Add"), 0, 0, 182, 125, 0, FCF_TITLEBAR, IntegerAddControls, std::size(IntegerAddControls), {}, "Notebook Integers"};
// The page id is the base of its spin button ids: 1600 owns 1601 to 1604.
const DLGTEMPLATE Dialog1600 = {1600, NLS_TEXT("Notebook Integers", "Integer Subtract"), 0, 0, 180, 125, 0, FCF_TITLEBAR, IntegerSubtractControls, std::size(IntegerSubtractControls), {}, "Notebook Integers"};
// At 178 units this is the narrowest of the four arithmetic pages, leaving 16 units right of the
// Max column, which ends at 162.
const DLGTEMPLATE Dialog1700 = {1700, NLS_TEXT("Notebook Integers", "Integer Multiply"), 0, 0, 178, 125, 0, FCF_TITLEBAR, IntegerMultiplyControls, std::size(IntegerMultiplyControls), {}, "Notebook Integers"};
// Only the width differs in layout from the other arithmetic pages; the controls sit at the same
// positions.
const DLGTEMPLATE Dialog1800 = {1800, NLS_TEXT("Notebook Integers", "Integer Divide"), 0, 0, 196, 125, 0, FCF_TITLEBAR, IntegerDivideControls, std::size(IntegerDivideControls), {}, "Notebook Integers"};
// The raised exponent ends at y 113, 4 units above the top of the arithmetic headings, and the
// page is 3 units taller to suit.
const DLGTEMPLATE Dialog2900 = {2900, NLS_TEXT("Notebook Integers", "Powers"), 0, 0, 177, 128, 0, FCF_TITLEBAR, PowersControls, std::size(PowersControls), {}, "Notebook Integers"};
// The raised index ends at y 83, so a height of 94 still leaves 11 units above it.
const DLGTEMPLATE Dialog2800 = {2800, NLS_TEXT("Notebook Integers", "Roots"), 0, 0, 187, 94, 0, FCF_TITLEBAR, RootsControls, std::size(RootsControls), {}, "Notebook Integers"};
