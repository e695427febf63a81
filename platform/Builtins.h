#pragma once
// The built-in window classes, registered by WinInitialize.

void RegisterFrameClasses();  // WC_FRAME, WC_TITLEBAR
void RegisterMenuClass();
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterSpinButtonClass();
