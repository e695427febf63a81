#pragma once
// Device contexts that are no window: a PDF document and an information
// context whose drawing goes nowhere.

#include "platform/pmtypes.h"

#define OD_DIRECT 5L  // a document written to a file: pszLogAddress the file, pszDriverName "PDF"
#define OD_INFO 6L    // queries only; whatever is drawn on it is discarded

#define DEV_ERROR 0L
#define DEV_OK 1L

// The fields a document device reads.
struct DEVOPENSTRUC {
    PCSZ pszLogAddress;  // the file, as the file system spells it (UTF-8)
    PCSZ pszDriverName;
};

// The document's page is A4 or Letter after the user's locale, portrait, in
// pixels of 96 per inch (DevQueryCaps CAPS_WIDTH, CAPS_HEIGHT and the
// resolutions of a screen), so that a presentation space draws on it as on a
// window. The file is written only when the document ends and the context is
// closed: a context closed before DEVESC_ENDDOC, or one that cannot be
// written, leaves no file behind.
HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount, const DEVOPENSTRUC* pdopData, HDC hdcComp);
// DEV_OK when the document was written (or the context was no document),
// DEV_ERROR otherwise.
LONG DevCloseDC(HDC hdc);

#define DEVESC_ERROR (-1L)
#define DEVESC_NOTIMPLEMENTED 0L
#define DEVESC_STARTDOC 8150L  // pbInData: the document's title, UTF-8, lInCount bytes
#define DEVESC_ENDDOC 8151L
#define DEVESC_ABORTDOC 8152L
#define DEVESC_NEWFRAME 16300L  // the next page
LONG DevEscape(HDC hdc, LONG lCode, LONG lInCount, PCSZ pbInData, LONG* plOutCount, PSZ pbOutData);
