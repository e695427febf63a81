#pragma once
// Settings kept between runs: the user profile, a set of named applications
// each holding named keys with text values. The program's keys:
//
//   application  key              value
//   "Teacher"    "Shown"          1 while Options > Teacher Answer is checked, else 0
//   "MainWindow" "Position"       the main window's frame, as WinStoreWindowPos keeps it
//   "Folders"    "Open"           the folder of the last profile chosen in Open
//   "Folders"    "SaveAs"         the folder of the last profile chosen in Save as
//   "Folders"    "Worksheet"      the folder of the last worksheet saved
//   "Recent"     "1" to "8"       File > Recent, the most recent profile first
//   "Options"    "AnswerBox"      1 while Options > Answer Box is checked, else 0
//   "Options"    "LargeQuestions" 1 while Options > Large Questions is checked, else 0
//   "Options"    "HighContrast"   1 while Options > High Contrast is checked, else 0 (missing: as the desktop asks)
//   "Options"    "Language"       the language of the texts ("" for the desktop's)
//
// The user profile is the file quizzle/quizzle.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config). A file that is
// missing, damaged or unreadable reads as holding nothing, so every query
// gives its default; a write that cannot be kept returns FALSE and changes
// nothing else. Texts are kept as given, as UTF-8.

#include "platform/pmtypes.h"

typedef LHANDLE HINI;

// The only profile the program uses; others are refused.
#define HINI_USERPROFILE ((HINI)-1)

// Copies the key's text (or, when the key is missing, pszDefault) into
// pBuffer, cut to cchBufferMax - 1 bytes and terminated; the bytes copied,
// terminator included, or 0 when there is neither a text nor a default.
ULONG PrfQueryProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszDefault, PVOID pBuffer, ULONG cchBufferMax);
// Sets the key's text; a null pszData removes the key, a null pszKey the
// whole application.
BOOL PrfWriteProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszData);
// The key's text as a whole decimal number; sDefault when the key is missing
// or holds anything else.
LONG PrfQueryProfileInt(HINI hini, PCSZ pszApp, PCSZ pszKey, LONG sDefault);
// Sets the key's text to the decimal number.
BOOL PrfWriteProfileInt(HINI hini, PCSZ pszApp, PCSZ pszKey, LONG lValue);
