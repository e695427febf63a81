#include "platform/pmnls.h"
#include "resources/tables.h"

const STRINGRESOURCE StringTable[] = {
    {1, "*.Prf"},
    {2, "Quizzle"},
    {3, "Quizzle.HLP"},
    //: The title of the Open dialog.
    {4, NLS_TEXT("Strings", "Open")},
    {5, NLS_TEXT("Strings", "Quizzle Help")},
    //: The title of the Save as dialog.
    {6, NLS_TEXT("Strings", "Save")},
    {7, NLS_TEXT("Strings", "New Student")},
    {8, " - "},
    // The buttons of the questions the file commands ask.
    {20, NLS_TEXT("Strings", "~Save")},
    {21, NLS_TEXT("Strings", "~Discard")},
    {22, NLS_TEXT("Strings", "Cancel")},
    {23, NLS_TEXT("Strings", "~Replace")},
    // Marks a changed profile in the title.
    {24, "*"},
    // The file dialogs' names of the files they list.
    {25, NLS_TEXT("Strings", "Quizzle profiles")},
    {26, NLS_TEXT("Strings", "PDF files")},
};
const ULONG StringCount = sizeof(StringTable) / sizeof(StringTable[0]);
