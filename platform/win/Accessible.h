#pragma once
// What screen readers are told about windows of registered classes: the
// words of what their procedures painted (gpi/SpokenText.h) as their name
// and text, and an announcement when those words change.

// Installs the accessibility factory of the platform's own widgets.
void InstallAccessibility();
// Tells screen readers about the windows whose painted words changed.
void AnnounceChangedSurfaces();
