#pragma once
// The ids the resources and the program's windows share: commands of the
// menu, the buttons and the accelerators, the menus themselves, the dialogs,
// and the controls a dialog procedure asks for. The numbers are those of the
// resources; message boxes, help panels and strings keep their own tables.

#include "platform/pmtypes.h"

// Commands to the main window.
constexpr USHORT CmdNextQuestion = 1;
constexpr USHORT CmdAnswer = 26;
constexpr USHORT CmdProfile = 600;
constexpr USHORT CmdNew = 1100;
constexpr USHORT CmdOpen = 1200;
constexpr USHORT CmdSave = 1300;
constexpr USHORT CmdSaveAs = 1400;
// File > Recent's items, the most recent profile first, and File > Exit.
constexpr USHORT CmdRecentFirst = 1501;
constexpr USHORT CmdRecentLast = 1508;
constexpr USHORT CmdExit = 1600;
constexpr USHORT CmdTeacherAnswer = 3100;
constexpr USHORT CmdAnswerBox = 3200;
constexpr USHORT CmdLargeQuestions = 3300;
constexpr USHORT CmdHighContrast = 3400;
// Options > Language: one item per installed language, English first.
constexpr USHORT MenuLanguage = 3500;
constexpr USHORT CmdLanguageFirst = 3501;
constexpr USHORT CmdLanguageLast = 3532;
constexpr USHORT CmdFractionCalc = 4100;
constexpr USHORT CmdWorksheet = 4200;
constexpr USHORT CmdProgress = 4300;
// File > New from preset: the school years 1 to 8, one command each.
constexpr USHORT MenuPresets = 1150;
constexpr USHORT CmdPresetYear1 = 1151;
constexpr int PresetYearCount = 8;
constexpr USHORT CmdUsingHelp = 9100;
constexpr USHORT CmdGeneralHelp = 9200;
constexpr USHORT CmdKeysHelp = 9300;
constexpr USHORT CmdHelpIndex = 9400;
constexpr USHORT CmdTutorial = 9500;
constexpr USHORT CmdProductInformation = 9600;

// The editing keys of the accelerator table: they reach the command table
// and do nothing there.
constexpr USHORT CmdUndo = 2100;
constexpr USHORT CmdCut = 2200;
constexpr USHORT CmdCopy = 2300;
constexpr USHORT CmdPaste = 2400;
constexpr USHORT CmdClear = 2500;

// Pull-down menus of the menu bar.
constexpr USHORT MenuFile = 1000;
constexpr USHORT MenuRecent = 1500;
constexpr USHORT MenuOptions = 3000;
constexpr USHORT MenuUtilities = 4000;
constexpr USHORT MenuHelp = 9000;

// Dialogs.
constexpr ULONG DlgProductInformation = 100;
constexpr ULONG DlgStudentProfile = 1400;
constexpr ULONG DlgFractionCalc = 3000;
constexpr ULONG DlgWorksheet = 4200;
constexpr ULONG DlgProgress = 4300;

// The answer line below the question and its controls; the choice buttons
// take the ids from IdAnswerChoice on, one a choice.
constexpr ULONG IdAnswerLine = 5000;
constexpr ULONG IdAnswerEntry = 5001;
constexpr USHORT IdAnswerCheck = 5002;
constexpr ULONG IdAnswerScore = 5004;
constexpr USHORT IdAnswerChoice = 5010;

// Controls of the worksheet dialog.
constexpr ULONG IdWorksheetQuestions = 4201;
constexpr ULONG IdWorksheetTitle = 4202;
constexpr ULONG IdWorksheetSeed = 4203;
constexpr ULONG IdWorksheetAnswerKey = 4204;

// Controls of the Progress window.
constexpr ULONG IdProgressSummary = 4301;
constexpr ULONG IdProgressTable = 4302;
constexpr ULONG IdProgressMissed = 4303;
constexpr ULONG IdProgressChart = 4304;
constexpr USHORT IdProgressPractise = 4305;
constexpr USHORT IdProgressWorksheet = 4306;
constexpr USHORT IdProgressExport = 4307;

// Controls of the fraction calculator: each operand is three spin buttons,
// whole, numerator and denominator, in that order from its first id.
constexpr ULONG IdOperandA = 3001;
constexpr ULONG IdOperandB = 3004;
constexpr ULONG IdCalculatorDisplay = 3007;
constexpr USHORT IdAdd = 3008;
constexpr USHORT IdSubtract = 3009;
constexpr USHORT IdDivide = 3010;
constexpr USHORT IdMultiply = 3011;
