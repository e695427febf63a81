/*
 * Makes the dialog templates visible across source files, so that Resources.cpp can collect their
 * addresses. A const object at namespace scope is local to its file in C++ unless it was first
 * declared extern, so a file that defines a template must include this header or the link fails. A
 * new dialog needs a declaration here and an entry in DialogTable.
 */
#pragma once
// The dialog templates of the program, one per dialog id.

#include "platform/pmres.h"

extern const DLGTEMPLATE Dialog100;
extern const DLGTEMPLATE Dialog1400;
extern const DLGTEMPLATE Dialog3000;
extern const DLGTEMPLATE Dialog200;
extern const DLGTEMPLATE Dialog300;
extern const DLGTEMPLATE Dialog400;
extern const DLGTEMPLATE Dialog500;
extern const DLGTEMPLATE Dialog600;
extern const DLGTEMPLATE Dialog700;
extern const DLGTEMPLATE Dialog800;
extern const DLGTEMPLATE Dialog900;
extern const DLGTEMPLATE Dialog1000;
extern const DLGTEMPLATE Dialog1100;
extern const DLGTEMPLATE Dialog1200;
extern const DLGTEMPLATE Dialog1500;
extern const DLGTEMPLATE Dialog1600;
extern const DLGTEMPLATE Dialog1700;
extern const DLGTEMPLATE Dialog1800;
extern const DLGTEMPLATE Dialog1900;
extern const DLGTEMPLATE Dialog2000;
extern const DLGTEMPLATE Dialog2100;
extern const DLGTEMPLATE Dialog2200;
extern const DLGTEMPLATE Dialog2300;
extern const DLGTEMPLATE Dialog2400;
extern const DLGTEMPLATE Dialog2500;
extern const DLGTEMPLATE Dialog2800;
extern const DLGTEMPLATE Dialog2900;
extern const DLGTEMPLATE Dialog3200;
extern const DLGTEMPLATE Dialog3300;
extern const DLGTEMPLATE Dialog3400;
extern const DLGTEMPLATE Dialog3500;
extern const DLGTEMPLATE Dialog4200;
extern const DLGTEMPLATE Dialog4300;
