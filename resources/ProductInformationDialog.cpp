/*
 * Lays out the product information box: an icon on either side of the name, two centred lines of
 * text and an OK button.
 */
#include "platform/pmgpi.h"
#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"

namespace {

// The centred lines span the full width of 294, so their text is centred in the dialog. Button id
// 1 is the standard OK id, and BS_DEFAULT lets Enter press it.
const DLGCONTROL ProductInformationControls[] = {
    {WC_STATIC, 101, "#1", 33, 106, 32, 32, WS_VISIBLE | SS_ICON, {}},
    {WC_STATIC, 102, "#1", 230, 106, 32, 32, WS_VISIBLE | SS_ICON, {}},
    {WC_STATIC, 103, "Quizzle", 111, 106, 74, 16, WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER, {"24.Tms Rmn", CLR_DEFAULT}},
    {WC_STATIC, 104, NLS_TEXT("Product Information", "Version 2.50"), 0, 92, 294, 8, WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER, {}},
    {WC_STATIC, 105, NLS_TEXT("Product Information", "Maths practice for every day"), 0, 60, 294, 8, WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER, {}},
    {WC_BUTTON, 1, NLS_TEXT("Product Information", "~OK"), 123, 8, 46, 12, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, {}},
};

}  // namespace

// Id 100 is also the window id under which MainHelpTable finds this dialog's help.
const DLGTEMPLATE Dialog100 = {
    100, NLS_TEXT("Product Information", "Product information"), 9, 17, 294, 137, WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    ProductInformationControls, sizeof(ProductInformationControls) / sizeof(ProductInformationControls[0]), {}, "Product Information"};
