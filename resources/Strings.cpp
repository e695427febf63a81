#include "resources/tables.h"

const STRINGRESOURCE StringTable[] = {
    {1, "*.Prf"},
    {2, "Quizzle"},
    {3, "Quizzle.HLP"},
    {4, "Open"},
    {5, "Quizzle Help"},
    {6, "Save"},
    {7, "New Student"},
    {8, " - "},
    // The buttons of the questions the file commands ask.
    {20, "~Save"},
    {21, "~Discard"},
    {22, "Cancel"},
    {23, "~Replace"},
    // Marks a changed profile in the title.
    {24, "*"},
    // The file dialogs' names of the files they list.
    {25, "Quizzle profiles"},
    {26, "PDF files"},
};
const ULONG StringCount = sizeof(StringTable) / sizeof(StringTable[0]);
