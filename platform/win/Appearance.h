#pragma once
// The look of the toolkit's own controls (menu bars, push buttons, message
// boxes) as the program sets it up once the application object exists.

void SetUpAppearance();
