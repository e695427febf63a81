#pragma once
// Texts in the user's language, and the language's way of writing numbers.
//
// Every text the program shows is written in English, UTF-8, in its source.
// Where it is shown it is looked up with WinNlsText; where it sits in a
// constant table it is marked with NLS_TEXT, so the catalogue of texts
// finds it, and looked up where it is used. The context says where a text
// appears (a kind's drawer, a menu, a dialog), so one English word can be
// translated differently in two places. A text built from numbers and
// words is one whole sentence with its printf conversions; a translation
// may take them in another order with "%1$d", "%2$s". A translation whose
// conversions differ from its source's is not used: the English text is.

#include "platform/pmtypes.h"

// Marks a text of a constant table for the catalogue; it stands for the
// text itself, which is looked up with WinNlsText(context, text) where used.
#define NLS_TEXT(context, text) text

// The text in the language in use, UTF-8; pszText itself when the language
// is English or the text has no translation. The pointer stays valid to the
// end of the program.
PCSZ WinNlsText(PCSZ pszContext, PCSZ pszText);
// A text that says a number of things: the form for n in the language in
// use, with "%n" replaced by n. pszComment tells the translator more and
// may be null. Valid to the end of the program.
PCSZ WinNlsPlural(PCSZ pszContext, PCSZ pszText, PCSZ pszComment, LONG n);

// Chooses the language of the texts by its code ("de", "de_DE.UTF-8");
// null or "" takes the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), or
// English where none of its languages is installed. FALSE, with English in
// use, for a language that has no catalogue. The toolkit's own dialogs and
// buttons follow. Texts looked up before keep their language; the caller
// redraws and reloads what it shows.
BOOL WinNlsSetLanguage(PCSZ pszLanguage);
// The code of the language in use, "en" until one is chosen.
PCSZ WinNlsQueryLanguage(void);
// The installed languages, English first, then by code: their count, with
// up to cMax of their codes in apszLanguages (which may be null).
ULONG WinNlsQueryLanguages(PCSZ* apszLanguages, ULONG cMax);
// The language's name in that language: "Deutsch", "Français", "English".
PCSZ WinNlsLanguageName(PCSZ pszLanguage);

// How the language in use writes numbers.
typedef struct _COUNTRYINFO {
    CHAR szThousandsSeparator[2];
    CHAR szDecimal[2];
} COUNTRYINFO, *PCOUNTRYINFO;

// Fills the record for the language in use.
APIRET DosQueryCtryInfo(ULONG cb, PCOUNTRYINFO pci, ULONG* pcbActual);
