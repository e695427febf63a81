#pragma once
// The start-up benchmark's end points; see StartupProbe.cpp.

// Watches for the end point QUIZZLE_STARTUP_PROBE names, if it names one.
void InstallStartupProbe();
