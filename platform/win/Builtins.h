#pragma once
// The built-in window classes, registered by WinInitialize.

void RegisterFrameClasses();  // WC_FRAME, WC_TITLEBAR
void RegisterMenuClass();
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterSpinButtonClass();
void RegisterEntryFieldClass();
void RegisterTableClass();
// Defined with the notebook; WinInitialize calls it, so that the notebook is
// linked in although nothing else refers to it.
void RegisterNotebookClass();  // WC_NOTEBOOK
