#pragma once
// Where the user profile lives, for the services that keep state in it.

#include <QString>

// Gives the toolkit the organisation and application names the settings are
// kept under; once, before the application object is made.
void NameTheProgramForSettings();

// The user's configuration folder of the program (…/quizzle), or empty when
// the settings are switched off (pmtest::UseSettingsFolder(nullptr)).
QString ProgramSettingsFolder();
// The user profile's file in it, or empty when the settings are off.
QString ProgramSettingsFile();
// Sends the toolkit's own settings (the file dialog's history) into the
// program's folder, so nothing is written beside other programs' files.
void KeepToolkitSettingsWithTheProgram();
