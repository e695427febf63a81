#pragma once
// Reading fontconfig's configuration (some fifty XML files) and its font
// caches is the largest single cost of a start. It needs no display, so it
// runs on a thread of its own while the toolkit connects to the display,
// which is mostly waiting for the display's answers.

void StartReadingFontConfiguration();
// Waits for the reading to end. The toolkit's font database must not be
// filled before, or it would read the whole configuration a second time.
void FinishReadingFontConfiguration();
