#include <cstdio>
#include <cstring>

#include "engine/QuestionKinds.h"
#include "profile/profile.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

constexpr ULONG ProgressHelpPanel = 2530;
#define MSG_FILE_EXISTS 16
#define MSG_CANNOT_OPEN_OUTPUT 4
#define MSG_WRITE_ERROR 22

// The report the open window shows.
struct ProgressWindowRecord {
    ProgressReport Report;
    HistoryReading Reading;
    BOOL ReadFailed;
    SHORT Missed[MostMissedShown];
    int MissedCount;
};

ProgressWindowRecord ProgressState = {};

LONG Share(LONG part, LONG whole)
{
    return whole > 0 ? static_cast<LONG>((int64_t{part} * 100 + whole / 2) / whole) : 0;
}

// A row of figures, its cells apart by the separator.
void FormatFigures(PSZ row, ULONG size, PCSZ topic, PCSZ kind, const ProgressFigures& f, char separator,
                   BOOL translated)
{
    // The window writes seconds with the language's decimal sign; the
    // exported file keeps the point, as a spreadsheet reads it in any language.
    CHAR seconds[32];
    FormatAverageSeconds(seconds, sizeof(seconds), f, translated);
    std::snprintf(row, size, "%s%c%s%c%ld%c%ld%c%ld%c%ld%c%ld%c%s", topic, separator, kind, separator,
                  static_cast<long>(f.Questions), separator, static_cast<long>(f.FirstTry), separator,
                  static_cast<long>(f.AfterRetry), separator, static_cast<long>(f.Shown), separator,
                  static_cast<long>(f.Skipped), separator, seconds);
}

// The window shows the names in the language in use; the exported file keeps
// them in English, as the history file does, so that a sheet made from it
// reads the same whatever language the program had.
PCSZ ReportName(PCSZ name, BOOL translated)
{
    return translated ? WinNlsText("Progress", name) : name;
}

// Calls row for every line of the report's table: each topic with questions,
// then its kinds with questions, and the whole at the end.
template <typename Row>
void EachReportRow(const ProgressReport& report, char separator, BOOL translated, Row row)
{
    CHAR text[256];
    PCSZ allKinds = ReportName(NLS_TEXT("Progress", "All kinds"), translated);
    for (int t = 0; t < ProgressTopicCount; t++) {
        if (report.Topics[t].Questions == 0)
            continue;
        PCSZ topic = ReportName(ProgressTopics[t], translated);
        FormatFigures(text, sizeof(text), topic, allKinds, report.Topics[t], separator, translated);
        row(text);
        for (int k = 0; k < KindNameCount; k++) {
            if (KindNames[k].Topic != t || report.Kinds[k].Questions == 0)
                continue;
            FormatFigures(text, sizeof(text), topic, ReportName(KindNames[k].Name, translated), report.Kinds[k],
                          separator, translated);
            row(text);
        }
    }
    FormatFigures(text, sizeof(text), ReportName(NLS_TEXT("Progress", "All topics"), translated), allKinds, report.All,
                  separator, translated);
    row(text);
}

// A kind named with its topic, unless its English name starts with it
// already ("Metric Length", "Zingers"), whose translation then says it too.
void KindLabel(PSZ label, ULONG size, int k)
{
    const char* topic = ProgressTopics[KindNames[k].Topic];
    const char* name = KindNames[k].Name;
    if (std::strncmp(name, topic, std::strlen(topic)) == 0)
        std::snprintf(label, size, "%s", WinNlsText("Progress", name));
    else {
        //: A kind of question with its topic, as "Fraction Addition": first the topic (%1$s), then the kind (%2$s).
        std::snprintf(label, size, WinNlsText("Progress", "%1$s %2$s"), WinNlsText("Progress", topic),
                      WinNlsText("Progress", name));
    }
}

void ReadReport()
{
    ProgressWindowRecord& state = ProgressState;
    state.Report = {};
    ProgressReport& report = state.Report;
    state.ReadFailed = !ReadCurrentHistory([&report](const HistoryRecord& r) { AddToReport(report, r); }, &state.Reading);
    report.Damaged = state.Reading.Damaged;
    state.MissedCount = MostMissedKinds(report, state.Missed, MostMissedShown);
}

void ShowSummary(HWND hwnd)
{
    const ProgressWindowRecord& state = ProgressState;
    const ProgressFigures& all = state.Report.All;
    CHAR text[256];
    const int n = all.Questions == 0
                      ? std::snprintf(text, sizeof(text), "%s",
                                      WinNlsText("Progress", "No checked questions yet for this student."))
                      : std::snprintf(text, sizeof(text),
                                      WinNlsPlural("Progress", "%n questions, %ld right at the first try (%ld%%).",
                                                   nullptr, all.Questions),
                                      static_cast<long>(all.FirstTry),
                                      static_cast<long>(Share(all.FirstTry, all.Questions)));
    const size_t used = n > 0 ? std::min(static_cast<size_t>(n), sizeof(text) - 1) : 0;
    if (state.Reading.Damaged > 0)
        std::snprintf(text + used, sizeof(text) - used, "%s",
                      WinNlsPlural("Progress", " %n damaged lines of the history were skipped.", nullptr,
                                   state.Reading.Damaged));
    else if (state.ReadFailed)
        std::snprintf(text + used, sizeof(text) - used, "%s",
                      WinNlsText("Progress", " The history file could not be read."));
    WinSetWindowText(WinWindowFromID(hwnd, IdProgressSummary), text);
}

void FillTables(HWND hwnd)
{
    const ProgressWindowRecord& state = ProgressState;
    const HWND table = WinWindowFromID(hwnd, IdProgressTable);
    WinSendMsg(table, LM_DELETEALL, MPVOID(), MPVOID());
    EachReportRow(state.Report, '\t', TRUE, [table](PCSZ row) {
        WinSendMsg(table, LM_INSERTITEM, MPFROMLONG(LIT_END), MPFROMP(const_cast<PSZ>(row)));
    });
    const HWND missed = WinWindowFromID(hwnd, IdProgressMissed);
    WinSendMsg(missed, LM_DELETEALL, MPVOID(), MPVOID());
    for (int i = 0; i < state.MissedCount; i++) {
        const int k = KindNameIndex(state.Missed[i]);
        const ProgressFigures& f = state.Report.Kinds[k];
        CHAR label[96];
        KindLabel(label, sizeof(label), k);
        CHAR row[128];
        std::snprintf(row, sizeof(row), "%s\t%ld\t%ld", label, static_cast<long>(f.Questions - f.FirstTry),
                      static_cast<long>(f.Questions));
        WinSendMsg(missed, LM_INSERTITEM, MPFROMLONG(LIT_END), MPFROMP(row));
    }
    SetProgressChartWeeks(state.Report.Weeks);
    WinInvalidateRect(WinWindowFromID(hwnd, IdProgressChart), nullptr, FALSE);
}

// The profile with only the most-missed kinds on; every range as it was.
void EnableOnlyMissed()
{
    for (const QuestionKind& kind : QuestionKinds)
        StudentProfile.*kind.flag = 0;
    for (int i = 0; i < ProgressState.MissedCount; i++) {
        if (const QuestionKind* kind = FindQuestionKind(ProgressState.Missed[i]))
            StudentProfile.*kind->flag = 1;
    }
}

BOOL ChooseExportFile(PSZ chosen, ULONG size)
{
    CHAR initial[FDLG_MAXPATH];
    std::string beside;
    if (HistoryBesideProfile(CurrentFileName, beside))
        std::snprintf(initial, sizeof(initial), "%.*s-progress.csv", static_cast<int>(beside.size() - 8), beside.c_str());
    else
        std::snprintf(initial, sizeof(initial), "progress.csv");
    for (;;) {
        CHAR dialogTitle[80];
        std::snprintf(dialogTitle, sizeof(dialogTitle), "%s", WinNlsText("Progress", "Export Progress"));
        CHAR okText[40];
        std::snprintf(okText, sizeof(okText), "%s", WinNlsText("Progress", "Export"));
        FILEDLG dialog{};
        dialog.cbSize = sizeof(FILEDLG);
        dialog.fl = FDS_CENTER | FDS_HELPBUTTON | FDS_SAVEAS_DIALOG | FDS_ENABLEFILELB;
        dialog.pszTitle = dialogTitle;
        dialog.pszOKButton = okText;
        std::snprintf(dialog.szFullFile, sizeof(dialog.szFullFile), "%s", initial);
        if (!ShowFileDialog(&dialog, ProgressHelpPanel))
            return FALSE;
        std::snprintf(chosen, size, "%s", dialog.szFullFile);
        FILE* existing = std::fopen(chosen, "rb");
        if (!existing)
            return TRUE;
        std::fclose(existing);
        const ULONG answer = ShowMessage(MainClient, MSG_FILE_EXISTS, MB_YESNOCANCEL | MB_ICONQUESTION, FALSE);
        if (answer == MBID_YES)
            return TRUE;
        if (answer != MBID_NO)
            return FALSE;
        std::snprintf(initial, sizeof(initial), "%s", chosen);
    }
}

void ExportReport()
{
    CHAR path[FDLG_MAXPATH];
    if (!ChooseExportFile(path, sizeof(path)))
        return;
    std::string text = "topic,kind,questions,first try,after retry,shown,skipped,average seconds\n";
    EachReportRow(ProgressState.Report, ',', FALSE, [&text](PCSZ row) {
        text += row;
        text += '\n';
    });
    HFILE file = 0;
    ULONG action = 0;
    if (DosOpen(path, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr) != NO_ERROR) {
        ShowMessage(MainClient, MSG_CANNOT_OPEN_OUTPUT, MB_OK | MB_ICONHAND, FALSE);
        return;
    }
    ULONG written = 0;
    const APIRET result = DosWrite(file, text.data(), static_cast<ULONG>(text.size()), &written);
    if (DosClose(file) != NO_ERROR || result != NO_ERROR)
        ShowMessage(MainClient, MSG_WRITE_ERROR, MB_OK | MB_ICONHAND, FALSE);
}

void EnableKindButtons(HWND hwnd)
{
    const BOOL any = ProgressState.MissedCount > 0;
    WinEnableWindow(WinWindowFromID(hwnd, IdProgressPractise), any);
    WinEnableWindow(WinWindowFromID(hwnd, IdProgressWorksheet), any);
}

}  // namespace

MRESULT ProgressDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        ReadReport();
        ShowSummary(hwnd);
        FillTables(hwnd);
        EnableKindButtons(hwnd);
        CentreWindow(hwnd);
        return MRFROMLONG(0);
    case WM_COMMAND:
        switch (SHORT1FROMMP(mp1)) {
        case IdProgressPractise:
            WinDismissDlg(hwnd, IdProgressPractise);
            return MRFROMLONG(0);
        case IdProgressWorksheet:
            WinDismissDlg(hwnd, IdProgressWorksheet);
            return MRFROMLONG(0);
        case IdProgressExport:
            ExportReport();
            return MRFROMLONG(0);
        case DID_CANCEL:
            WinDismissDlg(hwnd, DID_CANCEL);
            return MRFROMLONG(0);
        default:
            return MRFROMLONG(0);
        }
    case WM_HELP:
        DisplayHelpPanel(ProgressHelpPanel);
        return MRFROMLONG(0);
    default:
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

// The practice profile is a new one, with what the student's profile did
// not have saved asked about first; it counts as changed, so that it is not
// lost unasked either.
void PractiseMostMissed()
{
    if (!AskToSaveChanges())
        return;
    EnableOnlyMissed();
    CurrentFileName[0] = '\0';
    SetProfileChanged(TRUE);
    HistoryProfileChanged();
    AnswerLineNewScore();
}

void RunProgressCommand()
{
    const ULONG answer = WinDlgBox(HWND_DESKTOP, MainClient, ProgressDialogProc, NULLHANDLE, DlgProgress, nullptr);
    if (answer == IdProgressPractise) {
        PractiseMostMissed();
    } else if (answer == IdProgressWorksheet) {
        // The sheet is made from the missed kinds; the student's profile
        // comes back as it was, whatever the worksheet window ends with.
        const StudentProfileRecord kept = StudentProfile;
        EnableOnlyMissed();
        RunWorksheetCommand();
        StudentProfile = kept;
    }
}
