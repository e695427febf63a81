/*
 * Holds a small set of Presentation Manager resources as constant tables: dialogs, a menu bar,
 * accelerators, strings, messages and an icon. Each table points down to the ones above it, and
 * CoreResources at the end ties them together with their counts. The ids and exact texts matter,
 * because tests such as the string loading ones expect them literally.
 */
#include "core_fixture.h"

namespace {

// XPM image: the first string gives width, height, colours and characters per pixel, so "4 4 2 1"
// calls for two colour lines and then four rows of four characters.
const char* const TinyIcon[] = {
    "4 4 2 1",
    ". c None",
    "x c #C02020",
    ".xx.",
    "xxxx",
    "xxxx",
    ".xx.",
};

const ICONRESOURCE Icons[] = {{1, TinyIcon}};

// Tab stops are only on the check box, the spin button, OK and Other; "No tab" and Help leave out
// WS_TABSTOP. The icon control finds its picture through the text "#1", which is the id in Icons.
const DLGCONTROL ControlsDialogControls[] = {
    {WC_STATIC, IdText, "Label ~x", 4, 80, 60, 8, WS_VISIBLE | SS_TEXT | DT_RIGHT | DT_VCENTER, {}},
    {WC_STATIC, IdGroup, "Group", 2, 30, 90, 50, WS_VISIBLE | SS_GROUPBOX, {}},
    {WC_BUTTON, IdCheck, "~Check", 6, 60, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
    {WC_SPINBUTTON, IdSpin, "", 6, 40, 40, 12,
     WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT | SPBS_FASTSPIN, {}},
    {WC_STATIC, IdIcon, "#1", 100, 60, 16, 16, WS_VISIBLE | SS_ICON, {}},
    {WC_STATIC, IdBar, "", 100, 40, 30, 2, WS_VISIBLE | SS_FGNDRECT, {nullptr, CLR_BLUE}},
    {WC_BUTTON, IdOk, "~OK", 4, 4, 40, 12, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, {}},
    {WC_BUTTON, IdOther, "Other", 50, 4, 40, 12, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, {}},
    {WC_BUTTON, IdNoTab, "No tab", 96, 4, 40, 12, WS_VISIBLE | BS_PUSHBUTTON, {}},
    {WC_BUTTON, IdHelp, "Help", 142, 4, 40, 12, WS_VISIBLE | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

const DLGTEMPLATE ControlsDialog = {
    DialogControls, "Controls", 20, 20, 200, 100, WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    ControlsDialogControls, sizeof(ControlsDialogControls) / sizeof(ControlsDialogControls[0]), {"12.Helv", 0}, "Controls"};

// The label carries its own font while the dialog template below gives none, so the large type
// belongs to this control alone.
const DLGCONTROL OneButtonControls[] = {
    {WC_STATIC, 2001, "Big", 10, 40, 80, 16, WS_VISIBLE | SS_TEXT | DT_CENTER, {"24.Tms Rmn", CLR_DEFAULT}},
    {WC_BUTTON, 1, "~OK", 30, 4, 40, 12, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, {}},
};

const DLGTEMPLATE OneButtonDialog = {
    DialogOneButton, "One button", 10, 10, 100, 60, WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    OneButtonControls, sizeof(OneButtonControls) / sizeof(OneButtonControls[0]), {}, "One button"};

const DLGCONTROL PageControls[] = {
    {WC_BUTTON, IdPageCheck, "Page box", 4, 30, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, {}},
};

const DLGTEMPLATE PageDialog = {DialogPage, "Page", 0, 0, 80, 50, 0, 0, PageControls, 1, {}, "Page"};

// The class is given by name, not by a WC_ constant, so it has to be registered before the control
// can be created.
const DLGCONTROL CustomControls[] = {
    {"CustomClass", IdCustom, "", 4, 4, 50, 20, WS_VISIBLE, {}},
};

const DLGTEMPLATE CustomDialog = {
    DialogCustom, "Custom", 0, 0, 80, 50, 0, FCF_TITLEBAR, CustomControls, 1, {}, "Custom"};

const DLGTEMPLATE* const Dialogs[] = {&ControlsDialog, &OneButtonDialog, &PageDialog, &CustomDialog};

// The entry in BarItems repeats the length of this array as a plain 3; change both together.
const MENUTEMPLATEITEM FileItems[] = {
    {"~New", 1100, MIS_TEXT, 0, nullptr, 0},
    {nullptr, 0, MIS_SEPARATOR, 0, nullptr, 0},
    {"~Save", 1300, MIS_TEXT, MIA_DISABLED, nullptr, 0},
};

const MENUTEMPLATEITEM OptionItems[] = {
    {"~Teacher Answer", 3100, MIS_TEXT, MIA_CHECKED, nullptr, 0},
};

const MENUTEMPLATEITEM BarItems[] = {
    {"~File", 1000, MIS_TEXT | MIS_SUBMENU, 0, FileItems, 3},
    {"~Profile", 600, MIS_TEXT, 0, nullptr, 0},
    {"~Options", 3000, MIS_TEXT | MIS_SUBMENU, 0, OptionItems, 1},
};

const MENUTEMPLATE Menus[] = {{1, BarItems, 3}};

const ACCEL Keys[] = {
    {AF_VIRTUALKEY, VK_DELETE, 2500},
    {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 2100},
};

const ACCELTABLE AccelTables[] = {{1, 437, Keys, 2}};

// Lengths count bytes, not characters: π takes two bytes in UTF-8, so string 8 is 8 bytes long.
const STRINGRESOURCE Strings[] = {
    {2, "Quizzle"},
    {7, "New Student"},
    {8, "Pi is π"},
};

// Id 2 must stay free here: a test asks for message 2 and expects nothing, although string 2
// exists.
const STRINGRESOURCE Messages[] = {
    {1, "Initialization failed."},
    {16, "The file exists.  Do you want to overwrite it?"},
};

}  // namespace

// Filled by position as pairs of table and count. Only the dialog count is computed; the others
// must be changed by hand when a table grows.
const RESOURCES CoreResources = {
    Dialogs, sizeof(Dialogs) / sizeof(Dialogs[0]), Menus, 1, AccelTables, 1, Strings, 3, Messages, 2, nullptr, 0,
    nullptr, 0, Icons, 1,
};
