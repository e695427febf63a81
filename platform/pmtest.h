#pragma once
// Seams for tests and tools: a drawing journal attachable to any presentation
// space, a hook that answers modal dialogs and message boxes, a log of what
// the user would have seen or heard, and forced failures of named calls.
// The program itself never includes this header.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace pmtest {

// One drawing call as it reached the device: points are device pixels with
// the origin at the bottom left, after the model transform.
//   "text": points[0] the start on the baseline, points[1] the end (the
//           advance along the baseline).
//   "line": from, to.        "box", "fill" of a box: two opposite corners,
//           or all four in drawing order once the box is turned.
//   "arc", "fill" of a circle: centre, [radius, radius], start, end;
//           startAngle and sweepAngle in degrees (a full circle sweeps 360).
//   "stroke": the path's points in order.   "fillrect": two corners.
struct JournalEntry {
    std::string ps;     // the name given when the journal was attached ("main", "teacher")
    std::string op;     // "text", "line", "box", "arc", "fill", "stroke", "fillrect"
    std::string color;  // "CLR_RED", ...
    std::vector<POINTL> points;
    std::string text;   // UTF-8, for "text"
    std::string font;   // face actually used, for "text"
    double fontSize = 0;  // pixel size of the em, for "text"
    double angle = 0;     // degrees counter-clockwise of the baseline, for "text"
    LONG lineType = 0;
    LONG lineWidth = 0;
    double startAngle = 0;  // for "arc" and "fill" of a circle
    double sweepAngle = 0;
};

class Journal {
public:
    std::vector<JournalEntry> entries;
    void Clear() { entries.clear(); }
    // One JSON object per line, in drawing order.
    std::string ToJsonLines() const;
};

// Attaches (or with nullptr detaches) a journal to a presentation space. Every
// drawing call on hps is appended to journal, tagged with psName. With hps 0
// the journal takes the drawing of every space that has none of its own
// (cached spaces of controls and windows painted without one).
void AttachJournal(HPS hps, const char* psName, Journal* journal);

// A modal request that needs a person. The handler answers it instead.
struct ModalRequest {
    enum Kind { MessageBox, Dialog, FileDialog } kind;
    HWND hwnd = 0;          // the message box or dialog window (0 for a message box)
    ULONG id = 0;           // dialog template id, or the message box window id
    std::string text;       // message box text (UTF-8)
    std::string caption;    // message box caption or dialog title (UTF-8)
    ULONG style = 0;        // message box style
    std::vector<std::string> buttons;  // the texts of WinMessageBox2's buttons, without "~"; empty for standard ones
    FILEDLG* fileDlg = nullptr;
};
// For a message box: return the MBID_ of the button pressed. For a dialog: the
// dialog has had WM_INITDLG; the handler may send it messages; if it did not
// dismiss it, the returned value dismisses it. For a file dialog: fill
// szFullFile and return DID_OK or DID_CANCEL; the handler may send FDM_HELP
// to the dialog procedure through hwnd.
using ModalHandler = std::function<ULONG(const ModalRequest&)>;
void SetModalHandler(ModalHandler handler);

// What a person would have seen or heard, in order: "beep 60 100",
// "alarm WA_ERROR", "msgbox <id> <caption>|<text>", "dialog <id>",
// "filedlg <title>", "help panel <n>", "help index", "help keys",
// "help using", "help general <n>".
std::vector<std::string>& Events();

// Writes the picture of a window, its child windows included, to a PNG
// file; false when the window has no picture or the file cannot be written,
// with the reason in `why`.
bool SaveWindowImage(HWND hwnd, const char* path, std::string* why = nullptr);
// Writes the bytes as the whole file, checking every write and the close;
// false with the reason in `why`, and a regular file partly written removed.
bool WriteWholeFile(const char* path, const void* data, size_t size, std::string* why = nullptr);

// Sizes `frame` so that its `client` gets width x height; false if it could
// not. With pump false no queued message (a paint) runs meanwhile.
bool SizeClientArea(HWND frame, HWND client, LONG width, LONG height, bool pump = true);

// Makes the window services look resources up in resources instead of
// ProgramResources (tests of the platform share one ProgramResources);
// nullptr goes back to ProgramResources.
void UseResources(const RESOURCES* resources);

// Keeps the user profile (pmshl.h) in folder/quizzle/quizzle.conf instead of
// the user's configuration folder; with nullptr there is none: every query
// gives its default and nothing is written, the toolkit's own settings
// included. Tests and tools start from the defaults this way.
void UseSettingsFolder(const char* folder);

// Reads the program's catalogues from folder/quizzle_<ll>.qm instead of the
// built-in ones, and lists that folder's languages as the installed ones;
// nullptr goes back to the built-in ones. English is in use afterwards.
void UseTranslationFolder(const char* folder);

// With true, file dialogs on screen are Qt's own (whose widgets a test can
// reach) even where the desktop offers its own; false (the start) gives the
// desktop's.
void KeepToolkitFileDialog(bool keep);

// Makes the named platform call fail ("WinInitialize", "DosExitList",
// "WinRegisterClass", "WinCreateStdWindow", "WinCreateHelpInstance",
// "WinLoadString", "WinLoadMessage", ...) for the next `times` calls; -1: always.
void FailCall(std::string_view name, int times = -1);
void ClearFailures();
bool ShouldFail(std::string_view name);  // used by the platform itself

}  // namespace pmtest
