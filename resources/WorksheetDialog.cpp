/*
 * Lays out the worksheet dialog as constant data: a table of controls and the template that points
 * to it. The control ids come from ids.h, which the dialog's code shares, and Dialog4200 is
 * reached through the dialog table in Resources.cpp.
 */
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

#include <iterator>

namespace {

// Shared by the labels, so none of them can be looked up by its id.
constexpr USHORT LabelId = 0xFFFF;
constexpr ULONG Label = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER | DT_MNEMONIC;
constexpr ULONG Spin = WS_VISIBLE | WS_TABSTOP | WS_GROUP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTRIGHT;
constexpr ULONG Field = WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_MARGIN;
// Has no WS_GROUP: OK adds it and starts the group that Cancel and Help then belong to.
constexpr ULONG Button = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The order here is the tab order, and each label stands before the field its mnemonic leads to.
// Positions count from the bottom left, so y falls from 86 to 6 down the dialog.
const DLGCONTROL WorksheetControls[] = {
    {WC_STATIC, LabelId, NLS_TEXT("Worksheet", "~Questions (1-60)"), 6, 86, 70, 12, Label, {}},
    {WC_SPINBUTTON, IdWorksheetQuestions, "", 80, 86, 40, 12, Spin, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Worksheet", "~Title"), 6, 68, 70, 12, Label, {}},
    {WC_ENTRYFIELD, IdWorksheetTitle, "", 80, 68, 120, 12, Field, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Worksheet", "~Seed (blank: random)"), 6, 50, 72, 12, Label, {}},
    {WC_ENTRYFIELD, IdWorksheetSeed, "", 80, 50, 60, 12, Field, {}},
    {WC_BUTTON, IdWorksheetAnswerKey, NLS_TEXT("Worksheet", "~Answer key"), 80, 32, 100, 12, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, {}},
    {WC_BUTTON, 1, NLS_TEXT("Worksheet", "OK"), 6, 6, 44, 14, Button | WS_GROUP | BS_DEFAULT, {}},
    {WC_BUTTON, 2, NLS_TEXT("Worksheet", "Cancel"), 56, 6, 44, 14, Button, {}},
    {WC_BUTTON, 4205, NLS_TEXT("Worksheet", "Help"), 106, 6, 44, 14, Button | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

const DLGTEMPLATE Dialog4200 = {
    DlgWorksheet, NLS_TEXT("Worksheet", "Worksheet"), 40, 30, 206, 106, WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    WorksheetControls, static_cast<ULONG>(std::size(WorksheetControls)), {}, "Worksheet"};
