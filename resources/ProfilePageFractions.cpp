/*
 * Lays out the notebook pages that take the number ranges for the fraction questions. Each page
 * shows a small formula made of three lines of text, then a Min and a Max spin button for every
 * letter in it, and a help button at the bottom. Each control table feeds the dialog template of
 * its page, which takes the pointer and the count from it. Code can reach a field only by its id,
 * which is the page number plus an odd offset for a Max and the next even offset for the Min of
 * the same letter.
 */
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"

#include <iterator>

namespace {

// Labels and frames that no code addresses.
constexpr USHORT LabelId = 0xFFFF;

// Two letters need two rows of fields. For the n-th letter the Max id is the page number plus 2n -
// 1, and the Min id is one more: b is the second letter, so Max b is 1900 + 3 and Min b is 1900 +
// 4. Min comes first in the table, and so in the tab order, which is why the ids go down within a
// pair. Exchanging two ids would swap the limits with nothing to see on the page.
const DLGCONTROL EquivalentControls[] = {
    {WC_STATIC, LabelId, "a", 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "-  =", 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "b", 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1902, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1901, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1904, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 1903, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The letter c stands alone without a denominator, so this page has three ranges and six fields.
// Rows are 16 apart and 12 high, which leaves 4 between them: a at 74, b at 58, c at 42. The
// middle line of the formula contains a word and is therefore marked for translation, unlike the
// bare signs on the other pages; a translation has to keep the dash in front, since it is the
// fraction bar between a and b.
const DLGCONTROL OfFractionsControls[] = {
    {WC_STATIC, LabelId, "a", 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "-  of c ="), 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "b", 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2002, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2001, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2004, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2003, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min c"), 6, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2006, "", 30, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max c"), 72, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2005, "", 96, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The formula depends on its spacing: in "a   c" and "- + - =" the letters and the bars are
// characters 0 and 4 of their lines. The lines stand at 105, 97 and 89 and are 8 high, so they
// touch and read as one picture. A translation of the letter lines has to keep the three spaces.
// The fourth row of fields, at y 26, is the last that fits: another would stand at 10 and cover
// the help button, which reaches from 4 to 18.
const DLGCONTROL FractionAdditionControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "a   c"), 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "- + - =", 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "b   d"), 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2102, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2101, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2104, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2103, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min c"), 6, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2106, "", 30, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max c"), 72, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2105, "", 96, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min d"), 6, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2108, "", 30, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max d"), 72, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2107, "", 96, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// Places and sizes are those of the addition page; the sign differs, and each spin button id is
// 100 higher, so Max d is 2107 there and 2207 here. The addition, multiplication, subtraction,
// division and compare tables share this layout but none refers to another, so a change to a
// coordinate has to be repeated in all five to keep the pages alike.
const DLGCONTROL FractionMultiplicationControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "a   c"), 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "- x - =", 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "b   d"), 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2202, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2201, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2204, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2203, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min c"), 6, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2206, "", 30, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max c"), 72, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2205, "", 96, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min d"), 6, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2208, "", 30, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max d"), 72, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2207, "", 96, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// In the middle line the outer dashes are fraction bars and the inner one is the minus sign.
// WS_GROUP on Min a opens a group that lasts until the help button, so the eight spin buttons
// belong together. The labels lack WS_TABSTOP, and Tab passes them by. They also share one id, so
// a lookup by id cannot tell them apart; a label that code has to change needs an id of its own.
const DLGCONTROL FractionSubtractionControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "a   c"), 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "- - - =", 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "b   d"), 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2302, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2301, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2304, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2303, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min c"), 6, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2306, "", 30, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max c"), 72, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2305, "", 96, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min d"), 6, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2308, "", 30, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max d"), 72, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2307, "", 96, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The second fraction is the divisor, so a c of 0 leaves no quotient, just as a 0 in b or d leaves
// no fraction. The table cannot express such limits: the styles admit digits only, and the range
// and the starting value of a spin button are set by messages once the control exists. The
// division sign is not an ASCII character, so this text depends on the encoding in which the
// source is saved.
const DLGCONTROL FractionDivisionControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "a   c"), 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "- ÷ - =", 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "b   d"), 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2402, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2401, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2404, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2403, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min c"), 6, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2406, "", 30, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max c"), 72, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2405, "", 96, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min d"), 6, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2408, "", 30, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max d"), 72, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2407, "", 96, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

// The question mark takes the place of the sign to be found, and no equals sign follows, because
// the answer is a relation and not a number: for 1/2 and 2/3 it is "<". Every spin button is a
// master of its own, so turning a Min does not move the Max beside it, and nothing in the table
// keeps Min at or below Max.
const DLGCONTROL FractionCompareControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "a   c"), 40, 105, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, "- ? -", 40, 97, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "b   d"), 40, 89, 60, 8, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min a"), 6, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2502, "", 30, 74, 30, 12, WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max a"), 72, 74, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2501, "", 96, 74, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min b"), 6, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2504, "", 30, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max b"), 72, 58, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2503, "", 96, 58, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min c"), 6, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2506, "", 30, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max c"), 72, 42, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2505, "", 96, 42, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Min d"), 6, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2508, "", 30, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Notebook Fractions", "Max d"), 72, 26, 22, 12, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_SPINBUTTON, 2507, "", 96, 26, 30, 12, WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_BUTTON, 3, NLS_TEXT("Notebook Fractions", "Help for this Page"), 6, 4, 88, 14, WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

// The count is taken from the array at compile time, here 12, so a control added to the table is
// picked up without a change to this line. This works because the array itself is named; std::size
// does not accept a pointer.
const DLGTEMPLATE Dialog1900 = {1900, NLS_TEXT("Notebook Fractions", "Equivalent"), 0, 0, 155, 125, 0, FCF_TITLEBAR, EquivalentControls, std::size(EquivalentControls), {}, "Notebook Fractions"};
// Style 0 leaves out WS_VISIBLE, so the page window is created hidden and appears when the
// notebook turns to its page. The templates below do the same; with the flag set, a page could
// show before its turn.
const DLGTEMPLATE Dialog2000 = {2000, NLS_TEXT("Notebook Fractions", "Of Fractions"), 0, 0, 156, 125, 0, FCF_TITLEBAR, OfFractionsControls, std::size(OfFractionsControls), {}, "Notebook Fractions"};
// The height of 125 follows from the formula: its top line ends at 105 + 8 = 113, which leaves 12
// above it. Since y counts from the bottom, a greater height adds room at the top and moves none
// of the controls.
const DLGTEMPLATE Dialog2100 = {2100, NLS_TEXT("Notebook Fractions", "Fraction Addition"), 0, 0, 162, 125, 0, FCF_TITLEBAR, FractionAdditionControls, std::size(FractionAdditionControls), {}, "Notebook Fractions"};
// The width is not tied to the fields, which end at 96 + 30 = 126 on every page of this series;
// here that leaves 34 free at the right.
const DLGTEMPLATE Dialog2200 = {2200, NLS_TEXT("Notebook Fractions", "Fraction Multiplication"), 0, 0, 160, 125, 0, FCF_TITLEBAR, FractionMultiplicationControls, std::size(FractionMultiplicationControls), {}, "Notebook Fractions"};
// Page ids are 100 apart and a page uses at most the eight offsets 1 to 8, here 2301 to 2308, so
// the field ids of two pages cannot meet. A new page should keep to that distance.
const DLGTEMPLATE Dialog2300 = {2300, NLS_TEXT("Notebook Fractions", "Fraction Subtraction"), 0, 0, 155, 125, 0, FCF_TITLEBAR, FractionSubtractionControls, std::size(FractionSubtractionControls), {}, "Notebook Fractions"};
// This is the narrowest of the seven pages, and 153 still leaves 27 to the right of the Max
// fields. A wider field or a third column has to be measured against this page first.
const DLGTEMPLATE Dialog2400 = {2400, NLS_TEXT("Notebook Fractions", "Fraction Division"), 0, 0, 153, 125, 0, FCF_TITLEBAR, FractionDivisionControls, std::size(FractionDivisionControls), {}, "Notebook Fractions"};
// The last string repeats the context given to NLS_TEXT in the title and in the control table. The
// two have to stay the same, so a page that is moved to another context needs the change in its
// table, its title and here.
const DLGTEMPLATE Dialog2500 = {2500, NLS_TEXT("Notebook Fractions", "Fraction COMPARE"), 0, 0, 159, 125, 0, FCF_TITLEBAR, FractionCompareControls, std::size(FractionCompareControls), {}, "Notebook Fractions"};
