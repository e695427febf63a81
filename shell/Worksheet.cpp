/*
 * Takes the settings for a worksheet from a modal dialog, asks where to save it and has
 * MakeWorksheet write it. RunWorksheetCommand keeps the request on its own stack and hands it to
 * the dialog, whose procedure stores the address in DialogRequest between messages, so one such
 * dialog can be open at a time. TakeDialogValues fills the request when OK is pressed, and refused
 * input leaves the dialog open. ChooseSheetFile then settles the path, and a cancel in either
 * dialog ends the command without a sheet.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/engine.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"
#include "worksheet/worksheet.h"

namespace {

constexpr ULONG WorksheetHelpPanel = 2520;
constexpr LONG DefaultQuestions = 20;
constexpr USHORT SeedDigits = 10;

#define MSG_FILE_EXISTS 16
#define STR_PDF_FILES 26

// The request the open dialog fills in.
WorksheetRequest* DialogRequest = nullptr;

// A seed typed as a whole number from 0 to 4294967295, or nothing for a
// random one.
BOOL ReadSeed(HWND dialog, ULONG* seed, BOOL* typed)
{
    // Ten digits, the terminator and one spare byte. Ten digits can still exceed the range, as
    // 9999999999 does, so the value is checked again below.
    CHAR text[SeedDigits + 2] = "";
    WinQueryWindowText(WinWindowFromID(dialog, IdWorksheetSeed), sizeof(text), text);
    const char* start = text;
    while (*start == ' ')
        ++start;
    *typed = *start != '\0';
    if (!*typed)
        return TRUE;
    // strtoull would also take a sign, so "+5" must be refused here before it is parsed.
    for (const char* c = start; *c != '\0'; ++c) {
        if ((*c < '0' || *c > '9') && *c != ' ')
            return FALSE;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(start, &end, 10);
    while (end && *end == ' ')
        ++end;
    // "12 34" gets past the loop above, but parsing stops at the 3 and it is refused; 4294967296
    // fails the range test.
    if (errno != 0 || !end || *end != '\0' || value > 0xFFFFFFFFULL)
        return FALSE;
    *seed = static_cast<ULONG>(value);
    return TRUE;
}

// A seed for a sheet whose seed was left blank; the question stream is not
// touched, so the screen's next question stays as it would have been.
ULONG RandomSeed()
{
    const uint64_t clock = static_cast<uint64_t>(std::time(nullptr));
    // The time changes once a second; processor time is mixed in so that two sheets made within
    // one second can differ.
    const uint64_t ticks = static_cast<uint64_t>(std::clock());
    return static_cast<ULONG>((clock * 2654435761ULL) ^ (ticks * 40503ULL));
}

BOOL TakeDialogValues(HWND hwnd, WorksheetRequest& request)
{
    LONG questions = 0;
    if (!WinSendDlgItemMsg(hwnd, IdWorksheetQuestions, SPBM_QUERYVALUE, MPFROMP(&questions), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID))
        || questions < WorksheetMinQuestions || questions > WorksheetMaxQuestions) {
        // The count as typed stays, so that the user sees what to mend.
        ShowMessage(hwnd, MSG_WORKSHEET_QUESTION_COUNT, MB_OK | MB_ICONEXCLAMATION, TRUE);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IdWorksheetQuestions));
        return FALSE;
    }
    ULONG seed = 0;
    BOOL typed = FALSE;
    if (!ReadSeed(hwnd, &seed, &typed)) {
        WinAlarm(HWND_DESKTOP, WA_ERROR);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IdWorksheetSeed));
        return FALSE;
    }
    // The request is written from here on, after both checks, so a refused OK leaves it as it was.
    request.questions = questions;
    request.seed = typed ? seed : RandomSeed();
    WinQueryWindowText(WinWindowFromID(hwnd, IdWorksheetTitle), sizeof(request.title), request.title);
    if (request.title[0] == '\0')
        WorksheetDefaultTitle(request.title, sizeof(request.title));
    request.answerKey = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, IdWorksheetAnswerKey, BM_QUERYCHECK, MPVOID(), MPVOID())) != 0;
    return TRUE;
}

MRESULT WorksheetDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG: {
        DialogRequest = static_cast<WorksheetRequest*>(PVOIDFROMMP(mp2));
        // The message takes the upper limit first, then the lower.
        WinSendDlgItemMsg(hwnd, IdWorksheetQuestions, SPBM_SETLIMITS, MPFROMLONG(WorksheetMaxQuestions),
                          MPFROMLONG(WorksheetMinQuestions));
        WinSendDlgItemMsg(hwnd, IdWorksheetQuestions, SPBM_SETCURRENTVALUE, MPFROMLONG(DefaultQuestions), MPVOID());
        WinSendDlgItemMsg(hwnd, IdWorksheetTitle, EM_SETTEXTLIMIT, MPFROMSHORT(sizeof(WorksheetRequest::title) - 1), MPVOID());
        WinSendDlgItemMsg(hwnd, IdWorksheetSeed, EM_SETTEXTLIMIT, MPFROMSHORT(SeedDigits), MPVOID());
        CHAR title[sizeof(WorksheetRequest::title)];
        WorksheetDefaultTitle(title, sizeof(title));
        WinSetWindowText(WinWindowFromID(hwnd, IdWorksheetTitle), title);
        WinSendDlgItemMsg(hwnd, IdWorksheetAnswerKey, BM_SETCHECK, MPFROMSHORT(1), MPVOID());
        CentreWindow(hwnd);
        return MRFROMLONG(0);
    }
    case WM_COMMAND:
        if (SHORT1FROMMP(mp1) == DID_OK) {
            // A refused value keeps the dialog open with what was typed; DID_OK becomes the result
            // of WinDlgBox.
            if (DialogRequest && TakeDialogValues(hwnd, *DialogRequest))
                WinDismissDlg(hwnd, DID_OK);
            return MRFROMLONG(0);
        }
        if (SHORT1FROMMP(mp1) == DID_CANCEL) {
            WinDismissDlg(hwnd, DID_CANCEL);
            return MRFROMLONG(0);
        }
        // Other commands stop here, because WinDefDlgProc would dismiss the dialog on them.
        return MRFROMLONG(0);
    case WM_HELP:
        DisplayHelpPanel(WorksheetHelpPanel);
        return MRFROMLONG(0);
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

// A name without an extension gets ".pdf".
void AddPdfSuffix(PSZ path, ULONG size)
{
    // A dot counts in the last path part alone: "/a.b/sheet" becomes "/a.b/sheet.pdf", while
    // "sheet.v2" stays.
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    if (std::strchr(base, '.') != nullptr)
        return;
    const size_t length = std::strlen(path);
    // Five bytes are the suffix and its terminator; a path without room for them is left as it is.
    if (length + 5 <= size)
        std::memcpy(path + length, ".pdf", 5);
}

// The file the sheet goes to, asked for until the user takes a new file or
// agrees to replace one. FALSE when the user cancels.
BOOL ChooseSheetFile(PCSZ title, PSZ chosen, ULONG size)
{
    CHAR initial[FDLG_MAXPATH];
    WorksheetFileName(title, initial, sizeof(initial));
    // A bare name goes into the folder the last sheet went to.
    const std::string folder = LastFolder("Worksheet");
    if (!folder.empty() && std::strchr(initial, '/') == nullptr) {
        CHAR inFolder[FDLG_MAXPATH];
        const int written = std::snprintf(inFolder, sizeof(inFolder), "%s/%s", folder.c_str(), initial);
        // A joined path that would be cut is dropped, and the bare name is offered instead.
        if (written > 0 && static_cast<size_t>(written) < sizeof(inFolder))
            std::snprintf(initial, sizeof(initial), "%s", inFolder);
    }
    for (;;) {
        CHAR dialogTitle[80];
        std::snprintf(dialogTitle, sizeof(dialogTitle), "%s", WinNlsText("Worksheet", "Save Worksheet"));
        CHAR okText[40];
        std::snprintf(okText, sizeof(okText), "%s", WinNlsText("Worksheet", "Save"));
        CHAR fileType[40] = "";
        WinLoadString(AnchorBlock, NULLHANDLE, STR_PDF_FILES, sizeof(fileType), fileType);
        FILEDLG dialog{};
        dialog.cbSize = sizeof(FILEDLG);
        dialog.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB;
        dialog.pszTitle = dialogTitle;
        dialog.pszOKButton = okText;
        dialog.pszIType = fileType;
        std::snprintf(dialog.szFullFile, sizeof(dialog.szFullFile), "%s", initial);
        if (!ShowFileDialog(&dialog, WorksheetHelpPanel))
            return FALSE;
        std::snprintf(chosen, size, "%s", dialog.szFullFile);
        RememberFolder("Worksheet", chosen);
        // The suffix goes on before the lookup, so the question about replacing concerns the name
        // that will be written.
        AddPdfSuffix(chosen, size);
        // The name is looked at, not opened: a pipe's name would block an open.
        FILESTATUS3 status{};
        const APIRET rc = DosQueryPathInfo(chosen, FIL_STANDARD, &status, sizeof(status));
        if (rc == ERROR_FILE_NOT_FOUND)
            return TRUE;
        // A directory or a read-only file fails the attribute test; a lookup that failed for
        // another reason than a missing file ends here too.
        if (rc != NO_ERROR || status.attrFile != FILE_NORMAL) {
            ShowMessage(MainClient, MSG_WORKSHEET_CANNOT_OPEN_OUTPUT, MB_OK | MB_ICONHAND, FALSE);
            return FALSE;
        }
        const ULONG answer = ShowMessage(MainClient, MSG_FILE_EXISTS, MB_YESNOCANCEL | MB_ICONQUESTION, FALSE);
        if (answer == MBID_YES)
            return TRUE;
        // Cancel ends it, and so does a message box that could not be shown.
        if (answer != MBID_NO)
            return FALSE;
        // After No, the next round starts from the refused name, suffix included.
        std::snprintf(initial, sizeof(initial), "%s", chosen);
    }
}

}  // namespace

void RunWorksheetCommand()
{
    if (!AnyKindSwitchedOn()) {
        ShowMessage(MainClient, MSG_NO_KINDS_SWITCHED_ON, MB_OK | MB_ICONEXCLAMATION, FALSE);
        return;
    }
    WorksheetRequest request = {};
    const ULONG answer = WinDlgBox(HWND_DESKTOP, MainClient, WorksheetDialogProc, NULLHANDLE, DlgWorksheet, &request);
    // The request is local to this function, so the pointer must not outlive the call.
    DialogRequest = nullptr;
    if (answer != DID_OK)
        return;
    WorksheetDate(request.date, sizeof(request.date));
    CHAR path[FDLG_MAXPATH];
    if (!ChooseSheetFile(request.title, path, sizeof(path)))
        return;
    WinSetPointer(HWND_DESKTOP, WaitPointer);
    // The result is 0 or the id of the message to show.
    const ULONG failure = MakeWorksheet(request, path, nullptr);
    WinSetPointer(HWND_DESKTOP, ArrowPointer);
    if (failure != 0)
        ShowMessage(MainClient, failure, MB_OK | MB_ICONHAND, FALSE);
}
