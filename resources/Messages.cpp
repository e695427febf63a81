/*
 * Lists the texts of the program's messages with the ids by which they are asked for. The ids have
 * gaps and do not follow the position in the table, so an entry must be looked up by its id and
 * never by index. Several texts are formats whose placeholders have to match, in number, type and
 * order, the values they are filled with.
 */
#include "platform/pmnls.h"
#include "resources/tables.h"

// Messages 31 to 33 supply the colon and the final full stop, so the causes 40 to 50 have neither
// a capital nor a stop: 32 with the name Sums and cause 47 gives "Cannot save Sums: the disk is
// full." Causes 40, 41 and 46 have a placeholder of their own for a folder, and 50 takes an
// unsigned long, so these are filled in before they go into the outer text.
const STRINGRESOURCE MessageTable[] = {
    {1, NLS_TEXT("Messages", "Initialization failed.")},
    {2, NLS_TEXT("Messages", "Failed to create main window.")},
    {3, NLS_TEXT("Messages", "Cannot open input file.")},
    {4, NLS_TEXT("Messages", "Cannot open output file.")},
    {10, NLS_TEXT("Messages", "Failed to load help manager.")},
    {11, NLS_TEXT("Messages", "Failed to load string.")},
    {13, NLS_TEXT("Messages", "Failed to display help panel.")},
    {14, NLS_TEXT("Messages", "Cannot load Exit List processor.")},
    {15, NLS_TEXT("Messages", "%s was looked for in these folders:")},
    {16, NLS_TEXT("Messages", "The file exists.  Do you want to overwrite it?")},
    {21, NLS_TEXT("Messages", "Error reading file.")},
    {22, NLS_TEXT("Messages", "Error writing file.")},
    {25, NLS_TEXT("Messages", "Your tutorial can replace this message.")},
    {30, NLS_TEXT("Messages", "The profile has no question that can be drawn.")},
    // File faults: the file's name, then the cause below. A cause is a
    // clause of its own that ends the sentence, so it is translated whole.
    {31, NLS_TEXT("Messages", "Cannot open %s: %s.")},
    {32, NLS_TEXT("Messages", "Cannot save %s: %s.")},
    {33, NLS_TEXT("Messages", "Cannot read %s: %s.")},
    {34, NLS_TEXT("Messages", "%s is not a Quizzle profile.")},
    {35, NLS_TEXT("Messages", "%s already exists in %s. Do you want to replace it?")},
    {36, NLS_TEXT("Messages", "Save changes to %s?")},
    {37, NLS_TEXT("Messages", "%s is no longer in %s. It is taken off File > Recent.")},
    {38, NLS_TEXT("Messages", "Cannot save %s: its name now leads to another file than the one opened.")},
    {40, NLS_TEXT("Messages", "there is no such file in %s")},
    {41, NLS_TEXT("Messages", "the folder %s does not exist")},
    {42, NLS_TEXT("Messages", "it is a folder")},
    {43, NLS_TEXT("Messages", "it is not a regular file")},
    {44, NLS_TEXT("Messages", "you have no permission to read it")},
    {45, NLS_TEXT("Messages", "you have no permission to write it")},
    {46, NLS_TEXT("Messages", "you have no permission to write in %s")},
    {47, NLS_TEXT("Messages", "the disk is full")},
    {48, NLS_TEXT("Messages", "its name is too long")},
    {49, NLS_TEXT("Messages", "the disk reported an error")},
    {50, NLS_TEXT("Messages", "the system reported error %lu")},
    {60, NLS_TEXT("Messages", "Type a number of questions from 1 to 60.")},
    {61, NLS_TEXT("Messages", "No kinds of question are switched on. Choose some under Profile.")},
};
// Computed from the array, so a new message needs no change here.
const ULONG MessageCount = sizeof(MessageTable) / sizeof(MessageTable[0]);
