/*
 * Runs the answer line below the question: it takes the expected answer, lets the child type or
 * choose one, judges it and keeps history and score informed. AnswerLineState carries a question
 * from AnswerLineTakeQuestion through Judge to Finish, and AnswerLineNextQuestion lets go of it.
 * Clicks arrive through AnswerLineProc, while the main window places the line and reports new
 * questions, shown answers and language changes. LayOut turns the row height and the choices into
 * positions, and the resulting row count gives the height the main window must leave free.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "answers/answers.h"
#include "engine/engine.h"
#include "resources/ids.h"
#include "shell/internal.h"
#include "shell/shell.h"

namespace {

constexpr LONG LineMargin = 4;
// In characters, not bytes; CheckTyped sizes its buffer from it.
constexpr LONG EntryLimit = 80;
// A second wrong try shows the answer.
constexpr LONG TriesBeforeShown = 2;

constexpr CHAR AnswerBoxApp[] = "Options";
constexpr CHAR AnswerBoxKey[] = "AnswerBox";

// These prompts go through WinNlsText at each use, so the same constant serves after a change of
// language.
constexpr CHAR NoQuestionText[] = NLS_TEXT("Answer box", "Press Next Question for a question.");
constexpr CHAR TypeHereText[] = NLS_TEXT("Answer box", "Type your answer and press Enter.");
constexpr CHAR ChooseText[] = NLS_TEXT("Answer box", "Choose your answer.");
constexpr CHAR ShownText[] = NLS_TEXT("Answer box", "The answer is shown.");

// What the line holds: the question it took, what that question expects and
// how far the child has come with it.
struct AnswerLineRecord {
    USHORT BoxShown;   // Options > Answer Box
    BOOL Holding;      // the line holds the question on screen
    ExpectedAnswerRecord Expected;
    // Counts VerdictWrong alone; an answer in the wrong form or an unreadable one costs no try.
    LONG WrongTries;
    BOOL Done;         // answered right, or the answer shown
    LONG RowHeight;
    // Set by LayOut and read by AnswerLineHeight, so it describes the last layout.
    LONG Rows;         // rows of the line: the answer rows, the verdict and the score
    CHAR Verdict[AnswerMessageSize + 64];
};

// Three rows are the least: one for the answer, one for the verdict and one for the score.
AnswerLineRecord AnswerLineState = {1, FALSE, {}, 0, FALSE, 0, 3, ""};

HWND Control(ULONG id)
{
    return WinWindowFromID(AnswerLine, id);
}

// A choice question without choices counts as a typed one, so there is always a control to answer
// with.
bool Choosing()
{
    return AnswerLineState.Expected.Form == AnswerChoice && AnswerLineState.Expected.ChoiceCount > 0;
}

// The concatenation point is where a following string would start, so the width includes trailing
// spaces, which the bounding box of the glyphs may not.
LONG TextWidth(HPS hps, PCSZ text)
{
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, static_cast<LONG>(std::strlen(text)), text, TXTBOX_COUNT, box);
    return box[TXTBOX_CONCAT].x;
}

// One character of space on either side, and three characters at least. With a CharWidth of 8, a
// text 30 wide gives 46 and a text 5 wide gives 24.
LONG ChoiceWidth(HPS hps, PCSZ text)
{
    return std::max(TextWidth(hps, text) + 2 * CharWidth, 3 * CharWidth);
}

// The rows the choices take at this width, each as wide as its text asks.
LONG ChoiceRows(HPS hps, LONG width)
{
    LONG rows = 1;
    LONG x = LineMargin;
    for (int i = 0; i < AnswerLineState.Expected.ChoiceCount; i++) {
        const LONG w = ChoiceWidth(hps, AnswerLineState.Expected.Choices[i]);
        // The first button of a row never wraps, so one wider than the line takes a single row and
        // leaves no empty row above it. At width 200, three buttons of 90 start at 4, 98 and 192;
        // the third would end at 282, past 196, and opens row two.
        if (x > LineMargin && x + w > width - LineMargin) {
            rows++;
            x = LineMargin;
        }
        x += w + LineMargin;
    }
    return rows;
}

// Tries the text FormatScore gives for FALSE and falls back to the one for TRUE when the first is
// wider than the line between its margins. The width is read from the window, so the line must
// have its new size first.
void ShowScore()
{
    RECTL rect;
    WinQueryWindowRect(AnswerLine, &rect);
    CHAR text[160];
    FormatScore(text, sizeof(text), FALSE);
    HPS hps = WinGetPS(AnswerLine);
    if (TextWidth(hps, text) > rect.xRight - 2 * LineMargin)
        FormatScore(text, sizeof(text), TRUE);
    WinReleasePS(hps);
    WinSetWindowText(Control(IdAnswerScore), text);
}

// The verdict is painted by the line itself, which is live: a screen reader
// speaks each new verdict at once, wherever the focus is.
void Tell(PCSZ text)
{
    // Copied through "%s", so a percent sign in the message stays text, and an overlong message is
    // cut to the buffer.
    std::snprintf(AnswerLineState.Verdict, sizeof(AnswerLineState.Verdict), "%s", text);
    WinInvalidateRect(AnswerLine, nullptr, FALSE);
}

// Places the controls in a line of the client's width: the answer rows at
// the top, the verdict under them, the score at the bottom.
void LayOut()
{
    RECTL client;
    WinQueryWindowRect(MainClient, &client);
    const LONG width = client.xRight;
    const LONG row = AnswerLineState.RowHeight;
    HPS hps = WinGetPS(AnswerLine);
    const LONG answerRows = Choosing() ? ChoiceRows(hps, width) : 1;
    // The verdict and the score add two rows. With a row height of 20 and choices in two rows,
    // Rows is 4 and the height is 8 + 80 = 88.
    AnswerLineState.Rows = answerRows + 2;
    const LONG height = 2 * LineMargin + row * AnswerLineState.Rows;
    WinSetWindowPos(AnswerLine, NULLHANDLE, 0, 0, width, height, SWP_MOVE | SWP_SIZE);

    // A very narrow window would make this zero or negative.
    const LONG inner = std::max<LONG>(1, width - 2 * LineMargin);
    WinSetWindowPos(Control(IdAnswerScore), NULLHANDLE, LineMargin, LineMargin, inner, row, SWP_MOVE | SWP_SIZE);

    const LONG top = height - LineMargin;
    const LONG checkWidth = 8 * CharWidth;
    // At most 24 characters wide, less when the Check button needs the room, and one character at
    // least. With a CharWidth of 8, a width of 400 gives 192 and a width of 200 gives 192 - 64 - 4
    // = 124.
    const LONG entryWidth = std::max<LONG>(CharWidth, std::min<LONG>(24 * CharWidth, inner - checkWidth - LineMargin));
    WinSetWindowPos(Control(IdAnswerEntry), NULLHANDLE, LineMargin, top - row, entryWidth, row, SWP_MOVE | SWP_SIZE);
    WinSetWindowPos(Control(IdAnswerCheck), NULLHANDLE, 2 * LineMargin + entryWidth, top - row, checkWidth, row,
                    SWP_MOVE | SWP_SIZE);
    WinShowWindow(Control(IdAnswerEntry), !Choosing());
    WinShowWindow(Control(IdAnswerCheck), !Choosing());

    LONG x = LineMargin;
    LONG y = top - row;
    // Goes through all the buttons, not just those in use, so that leftovers of a question with
    // more choices are hidden.
    for (int i = 0; i < AnswerMaxChoices; i++) {
        const HWND button = Control(IdAnswerChoice + i);
        if (!Choosing() || i >= AnswerLineState.Expected.ChoiceCount) {
            WinShowWindow(button, FALSE);
            continue;
        }
        const LONG w = ChoiceWidth(hps, AnswerLineState.Expected.Choices[i]);
        // Must wrap exactly as ChoiceRows does: the height was computed from its count, and one
        // more row here would cover the verdict.
        if (x > LineMargin && x + w > width - LineMargin) {
            x = LineMargin;
            y -= row;
        }
        WinSetWindowPos(button, NULLHANDLE, x, y, w, row, SWP_MOVE | SWP_SIZE);
        WinShowWindow(button, TRUE);
        x += w + LineMargin;
    }
    WinReleasePS(hps);
    ShowScore();
}

void EnableAnswering(BOOL enable)
{
    WinEnableWindow(Control(IdAnswerEntry), enable);
    WinEnableWindow(Control(IdAnswerCheck), enable);
    for (int i = 0; i < AnswerMaxChoices; i++)
        WinEnableWindow(Control(IdAnswerChoice + i), enable);
}

// What was typed stays, selected, so that typing again replaces it.
void FocusAnswering()
{
    // For a choice question the focus goes to the first button.
    const HWND target = Choosing() ? Control(IdAnswerChoice) : Control(IdAnswerEntry);
    WinSetFocus(HWND_DESKTOP, target);
    if (!Choosing())
        WinSendMsg(target, EM_SETSEL, MPFROM2SHORT(0, EntryLimit), MPVOID());
}

// The question is finished: nothing more to check, and Enter goes on to the next.
void Finish()
{
    // FALSE marks a question that was finished; AnswerLineNextQuestion passes TRUE for one that
    // was skipped. Callers record the score before Finish, since it displays the score at the end.
    HistoryQuestionEnd(FALSE);
    AnswerLineState.Done = TRUE;
    EnableAnswering(FALSE);
    // Takes the focus away from the controls just disabled.
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(MainClient, CmdNextQuestion));
    ShowScore();
}

void ShowTheAnswer()
{
    ShowAnswer = 1;
    WinInvalidateRect(MainClient, nullptr, FALSE);
}

// The translated sentence serves as the format, so each translation must keep its one %s.
void TellShown()
{
    char typed[160];
    FormatExpectedAnswer(AnswerLineState.Expected, typed, sizeof(typed));
    CHAR text[AnswerMessageSize + 64];
    std::snprintf(text, sizeof(text), WinNlsText("Answer box", "Not quite. The answer is %s."), typed);
    Tell(text);
}

// Takes one try, typed or chosen, through history, verdict and score. A finished question or one
// without an expected answer is left alone, so a late click cannot score twice. Unless the try
// ends the question, the focus returns to the answer controls.
void Judge(const AnswerCheck& check, PCSZ typed)
{
    if (AnswerLineState.Done || AnswerLineState.Expected.Form == AnswerNone)
        return;
    HistoryTry(typed, check.Verdict);
    switch (check.Verdict) {
    case VerdictRight:
        Tell(check.Message);
        // Passes the wrong tries before this one: 0 for right at once, 1 for right after a retry.
        ScoreRight(AnswerLineState.WrongTries);
        Finish();
        ShowTheAnswer();
        return;
    case VerdictWrong:
        AnswerLineState.WrongTries++;
        // The first wrong try makes this 1 and gives the message; the second makes it 2 and ends
        // the question with the answer shown.
        if (AnswerLineState.WrongTries >= TriesBeforeShown) {
            TellShown();
            ScoreShown();
            Finish();
            ShowTheAnswer();
            return;
        }
        Tell(check.Message);
        break;
    case VerdictForm:
    case VerdictUnreadable:
        Tell(check.Message);
        break;
    }
    FocusAnswering();
}

void CheckTyped()
{
    // Room for four bytes a character and the terminator: 80 * 4 + 1 = 321.
    CHAR typed[EntryLimit * 4 + 1];
    WinQueryWindowText(Control(IdAnswerEntry), sizeof(typed), typed);
    Judge(CheckAnswer(AnswerLineState.Expected, typed), typed);
}

HWND CreateControl(PCSZ windowClass, PCSZ text, ULONG style, ULONG id)
{
    return WinCreateWindow(AnswerLine, windowClass, text, style, 0, 0, 1, 1, AnswerLine, HWND_TOP, id, nullptr,
                           nullptr);
}

void OnCreate(HWND hwnd)
{
    // Must come first: WinCreateWindow has not returned yet, and CreateControl and Control both
    // use AnswerLine as the parent.
    AnswerLine = hwnd;
    const HWND entry = CreateControl(WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_MARGIN, IdAnswerEntry);
    WinSendMsg(entry, EM_SETTEXTLIMIT, MPFROMSHORT(EntryLimit), MPVOID());
    CreateControl(WC_BUTTON, WinNlsText("Answer box", "~Check"), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, IdAnswerCheck);
    // Every possible choice button is made once, hidden; a new question only sets texts, and
    // LayOut shows those it needs.
    for (int i = 0; i < AnswerMaxChoices; i++)
        CreateControl(WC_BUTTON, "", WS_TABSTOP | BS_PUSHBUTTON, IdAnswerChoice + i);
    CreateControl(WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, IdAnswerScore);
    std::snprintf(AnswerLineState.Verdict, sizeof(AnswerLineState.Verdict), "%s", WinNlsText("Answer box", NoQuestionText));
    WinSetAccessibleName(hwnd, WinNlsText("Answer box", "Answer box"));
    WinSetAccessibleLive(hwnd, TRUE);
    EnableAnswering(FALSE);
}

void OnPaint(HWND hwnd)
{
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    RECTL rect;
    WinQueryWindowRect(hwnd, &rect);
    WinFillRect(hps, &rect, CLR_PALEGRAY);
    // A rule parts the line from the question above it.
    GpiSetColor(hps, CLR_DARKGRAY);
    // The top edge of a window rectangle lies just outside it, so the highest visible row is yTop
    // - 1.
    const POINTL left = {rect.xLeft, rect.yTop - 1};
    const POINTL right = {rect.xRight, rect.yTop - 1};
    GpiMove(hps, &left);
    GpiLine(hps, &right);
    // The verdict stands in the row above the score, centred in it.
    FONTMETRICS metrics = {};
    GpiQueryFontMetrics(hps, sizeof(metrics), &metrics);
    const LONG row = AnswerLineState.RowHeight;
    const LONG textHeight = metrics.lMaxAscender + metrics.lMaxDescender;
    // Gives the baseline, hence the added descender. With rows of 20, an ascender of 12 and a
    // descender of 4, y is 4 + 20 + 2 + 4 = 30.
    POINTL at = {LineMargin, LineMargin + row + (row - textHeight) / 2 + metrics.lMaxDescender};
    GpiSetColor(hps, CLR_BLACK);
    GpiCharStringAt(hps, &at, static_cast<LONG>(std::strlen(AnswerLineState.Verdict)), AnswerLineState.Verdict);
    WinEndPaint(hps);
}

void ShowBoxState()
{
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    // TRUE makes the menu search its submenus for the item; the second parameter holds the mask
    // and then the new state.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(CmdAnswerBox, TRUE),
               MPFROM2SHORT(MIA_CHECKED, AnswerLineState.BoxShown ? MIA_CHECKED : 0));
}

}  // namespace

MRESULT AnswerLineProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_CREATE:
        OnCreate(hwnd);
        return MRFROMLONG(0);
    case WM_PAINT:
        OnPaint(hwnd);
        return MRFROMLONG(0);
    case WM_COMMAND: {
        // Choice buttons have consecutive ids, so id 5012 is choice 2; its own text goes to the
        // history as the answer given.
        const USHORT id = SHORT1FROMMP(mp1);
        if (id == IdAnswerCheck)
            CheckTyped();
        else if (id >= IdAnswerChoice && id < IdAnswerChoice + AnswerMaxChoices)
            Judge(CheckChoice(AnswerLineState.Expected, id - IdAnswerChoice),
                  AnswerLineState.Expected.Choices[id - IdAnswerChoice]);
        return MRFROMLONG(0);
    }
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

// Reads the stored setting, shown if there is none, and ticks the menu item to match, so the
// frame's menu must exist by now. A hidden line is created with its controls all the same.
HWND CreateAnswerLine(HWND client)
{
    AnswerLineState.BoxShown = PrfQueryProfileInt(HINI_USERPROFILE, AnswerBoxApp, AnswerBoxKey, 1) != 0 ? 1 : 0;
    ShowBoxState();
    return WinCreateWindow(client, "AnswerLine", "", AnswerLineState.BoxShown ? WS_VISIBLE : 0, 0, 0, 1, 1, client,
                           HWND_TOP, IdAnswerLine, nullptr, nullptr);
}

// Points into the state itself, so the text changes with the next verdict or prompt.
PCSZ AnswerLineVerdict()
{
    return AnswerLineState.Verdict;
}

// A hidden line takes no height, whatever its last layout was.
LONG AnswerLineHeight()
{
    if (!AnswerLineState.BoxShown)
        return 0;
    return 2 * LineMargin + AnswerLineState.RowHeight * AnswerLineState.Rows;
}

void PlaceAnswerLine(LONG rowHeight)
{
    AnswerLineState.RowHeight = rowHeight;
    if (AnswerLine != NULLHANDLE)
        LayOut();
}

// Takes over the expected answer on screen and starts its tries afresh. Without fresh, a question
// already held stays as it is, with its tries. TRUE means the number of rows changed, so the
// height the caller had reserved no longer fits.
BOOL AnswerLineTakeQuestion(BOOL fresh)
{
    AnswerLineRecord& line = AnswerLineState;
    if (!line.BoxShown || (line.Holding && !fresh))
        return FALSE;
    line.Holding = TRUE;
    line.Expected = ExpectedAnswer;
    line.WrongTries = 0;
    line.Done = FALSE;
    // Kept from before LayOut, which replaces line.Rows.
    const LONG rows = line.Rows;
    for (int i = 0; i < line.Expected.ChoiceCount; i++)
        WinSetWindowText(Control(IdAnswerChoice + i), line.Expected.Choices[i]);
    WinSetWindowText(Control(IdAnswerEntry), "");
    LayOut();
    if (line.Expected.Form == AnswerNone) {
        Tell(WinNlsText("Answer box", NoQuestionText));
        EnableAnswering(FALSE);
    } else {
        Tell(WinNlsText("Answer box", Choosing() ? ChooseText : TypeHereText));
        EnableAnswering(TRUE);
        FocusAnswering();
    }
    return rows != line.Rows;
}

void AnswerLineNextQuestion()
{
    AnswerLineRecord& line = AnswerLineState;
    // Only a question that could be answered and was still open counts as skipped.
    if (line.BoxShown && line.Holding && line.Expected.Form != AnswerNone && !line.Done) {
        HistoryQuestionEnd(TRUE);
        ScoreSkipped();
        ShowScore();
    }
    // Lets the next AnswerLineTakeQuestion take a question even without fresh.
    line.Holding = FALSE;
}

// Handles an answer revealed from outside the line. One that Judge revealed is already Done, so it
// returns here and is not scored again.
void AnswerLineAnswerShown()
{
    AnswerLineRecord& line = AnswerLineState;
    if (!line.BoxShown || !line.Holding || line.Expected.Form == AnswerNone || line.Done)
        return;
    Tell(WinNlsText("Answer box", ShownText));
    ScoreShown();
    Finish();
}

void AnswerLineLanguageChanged()
{
    if (AnswerLine == NULLHANDLE)
        return;
    const AnswerLineRecord& line = AnswerLineState;
    WinSetWindowText(Control(IdAnswerCheck), WinNlsText("Answer box", "~Check"));
    WinSetAccessibleName(AnswerLine, WinNlsText("Answer box", "Answer box"));
    // A prompt is said again in the new language; a verdict stays as it was given.
    if (!line.Holding || line.Expected.Form == AnswerNone)
        Tell(WinNlsText("Answer box", NoQuestionText));
    else if (!line.Done && line.WrongTries == 0)
        Tell(WinNlsText("Answer box", Choosing() ? ChooseText : TypeHereText));
    ShowScore();
}

void AnswerLineNewScore()
{
    // The score is reset even while there is no window to show it.
    ResetScore();
    if (AnswerLine != NULLHANDLE)
        ShowScore();
}

void ToggleAnswerBox()
{
    AnswerLineRecord& line = AnswerLineState;
    line.BoxShown = line.BoxShown ? 0 : 1;
    ShowBoxState();
    PrfWriteProfileInt(HINI_USERPROFILE, AnswerBoxApp, AnswerBoxKey, line.BoxShown);
    WinShowWindow(AnswerLine, line.BoxShown != 0);
    // A line shown again takes the question on screen, from its start.
    line.Holding = FALSE;
    // Sent after Holding is cleared, so that a question offered during the new layout is accepted.
    WinSendMsg(MainClient, WM_SIZE, MPVOID(), MPVOID());
    WinInvalidateRect(MainClient, nullptr, FALSE);
}
