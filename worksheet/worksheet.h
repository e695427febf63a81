#pragma once
// Printable worksheets: questions of the current profile, chosen as "Next
// Question" chooses them, drawn by their drawers on the pages of a PDF
// document, with an answer key on pages of its own.

#include "platform/platform.h"

constexpr LONG WorksheetMinQuestions = 1;
constexpr LONG WorksheetMaxQuestions = 60;

struct WorksheetRequest {
    LONG questions;  // WorksheetMinQuestions ... WorksheetMaxQuestions
    CHAR title[64];  // code page 437
    CHAR date[32];   // code page 437, printed in the header
    ULONG seed;      // the same seed, profile and count make the same sheet
    BOOL answerKey;
};

// What was made, for the caller to tell.
struct WorksheetSummary {
    LONG questions;  // cells drawn; fewer than asked only when no kind can be drawn
    LONG pages;      // question pages
    LONG keyPages;   // answer key pages
};

// Message table entries a worksheet can fail with.
#define MSG_WORKSHEET_CANNOT_OPEN_OUTPUT 4
#define MSG_WORKSHEET_WRITE_ERROR 22
#define MSG_WORKSHEET_NOTHING_TO_DRAW 30
#define MSG_WORKSHEET_QUESTION_COUNT 60

// Writes the worksheet to the file `path` (the file system's UTF-8 bytes).
// 0 when it was written, else the message table entry that says why not; a
// sheet that fails leaves no file. The question on the screen, the random
// stream and the layout values are as they were before.
ULONG MakeWorksheet(const WorksheetRequest& request, PCSZ path, WorksheetSummary* summary);

// Today's date as the header prints it ("21 December 2026").
void WorksheetDate(PSZ buffer, ULONG size);

// The title a new sheet offers: the profile file's name without its folder
// and extension, or the default student name when there is no file.
void WorksheetDefaultTitle(PSZ title, ULONG size);
// The file name offered for a sheet of that title: the title in the file
// system's spelling, with the characters a file name cannot hold replaced,
// and ".pdf".
void WorksheetFileName(PCSZ title, PSZ name, ULONG size);
