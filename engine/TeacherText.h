#pragma once
// The teacher's copy of the answer: broken into lines between whole terms
// and drawn as one block centred in the teacher window.

#include "platform/platform.h"

struct TeacherLine {
    LONG start;
    LONG count;
};

// No answer needs more lines than this in the narrowest teacher window.
constexpr LONG TeacherLineLimit = 24;

// Breaks text into lines no wider than width in hps's font: between terms,
// at spaces outside parentheses, so that "(πd x h)" stays whole; a term wider
// than a line alone (a long number) is broken where the line is full. The
// number of lines; none where not even one character fits.
LONG BreakTeacherText(HPS hps, PCSZ text, LONG width, TeacherLine* lines, LONG limit);

// The lines of text in rect, each centred, the block centred from top to
// bottom.
void DrawTeacherText(HPS hps, PCSZ text, const RECTL& rect);

// The text the drawer of the current paint gave the teacher window last.
PCSZ LastTeacherText();
void KeepTeacherText(PCSZ text);

// Gives the teacher window the room the kept text needs at the teacher
// font, never smaller than where the shell placed it: first more height, up
// to three lines, then more width, up to half of the main window; it keeps
// its bottom right corner. TRUE when it changed size.
BOOL SizeTeacherWindow(HWND mainClient);

// The box the lines of text take when DrawTeacherText draws them in rect.
RECTL TeacherTextBox(HPS hps, PCSZ text, const RECTL& rect);
