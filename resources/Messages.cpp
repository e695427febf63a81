#include "resources/tables.h"

const STRINGRESOURCE MessageTable[] = {
    {1, "Initialization failed."},
    {2, "Failed to create main window."},
    {3, "Cannot open input file."},
    {4, "Cannot open output file."},
    {10, "Failed to load help manager."},
    {11, "Failed to load string."},
    {13, "Failed to display help panel."},
    {14, "Cannot load Exit List processor."},
    {16, "The file exists.  Do you want to overwrite it?"},
    {21, "Error reading file."},
    {22, "Error writing file."},
    {25, "Your tutorial can replace this message."},
    {30, "The profile has no question that can be drawn."},
    {40, "Type a number of questions from 1 to 60."},
    {41, "No kinds of question are switched on. Choose some under Profile."},
};
const ULONG MessageCount = sizeof(MessageTable) / sizeof(MessageTable[0]);
