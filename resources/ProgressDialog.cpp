#include "platform/pmnls.h"
#include "platform/pmwin.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

#include <iterator>

namespace {

constexpr USHORT LabelId = 0xFFFF;
constexpr ULONG Label = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER | DT_MNEMONIC;
constexpr ULONG Table = WS_VISIBLE | WS_TABSTOP | WS_GROUP;
constexpr ULONG Button = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The tables come first in the tab order, so that a screen reader reaches
// the figures before the chart, which is their picture.
const DLGCONTROL ProgressControls[] = {
    {WC_STATIC, IdProgressSummary, "", 6, 240, 358, 10, WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Progress", "~Topics and kinds"), 6, 228, 200, 10, Label, {}},
    //: The table's column headings, separated by tabs: keep the tabs.
    {WC_TABLE, IdProgressTable,
     NLS_TEXT("Progress", "Topic\tKind\tQuestions\tFirst try\tAfter retry\tShown\tSkipped\tAverage seconds"), 6, 124,
     358, 104, Table, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Progress", "~Most missed"), 6, 110, 150, 10, Label, {}},
    //: The table's column headings, separated by tabs: keep the tabs.
    {WC_TABLE, IdProgressMissed, NLS_TEXT("Progress", "Kind\tMissed\tQuestions"), 6, 26, 170, 84, Table, {}},
    {WC_STATIC, LabelId, NLS_TEXT("Progress", "Right at the first try, per week"), 182, 110, 182, 10, Label, {}},
    {"ProgressChart", IdProgressChart, "", 182, 26, 182, 84, WS_VISIBLE, {}},
    {WC_BUTTON, IdProgressPractise, NLS_TEXT("Progress", "~Practise these"), 6, 6, 70, 14, Button | WS_GROUP, {}},
    {WC_BUTTON, IdProgressWorksheet, NLS_TEXT("Progress", "~Worksheet of these"), 80, 6, 84, 14, Button, {}},
    {WC_BUTTON, IdProgressExport, NLS_TEXT("Progress", "~Export CSV..."), 168, 6, 66, 14, Button, {}},
    {WC_BUTTON, 2, NLS_TEXT("Progress", "Close"), 272, 6, 44, 14, Button | BS_DEFAULT, {}},
    {WC_BUTTON, 4308, NLS_TEXT("Progress", "Help"), 320, 6, 44, 14, Button | BS_HELP | BS_NOPOINTERFOCUS, {}},
};

}  // namespace

const DLGTEMPLATE Dialog4300 = {
    DlgProgress, NLS_TEXT("Progress", "Progress"), 20, 10, 370, 254, WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    ProgressControls, static_cast<ULONG>(std::size(ProgressControls)), {}, "Progress"};
