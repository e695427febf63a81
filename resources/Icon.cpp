/*
 * Holds the program's icon as XPM text and lists it in a table by resource id. The first string
 * gives 32 columns, 32 rows, 6 colours and 1 character per pixel; six colour lines and 32 rows of
 * 32 characters follow, so a change of size or palette has to change that string too. The colour
 * None leaves the corners transparent.
 */
#include "resources/tables.h"

namespace {

// A smiling sun whose eyes are a plus and an equals sign.
const char* const QuizzleIconXpm[] = {
    "32 32 6 1",
    ". c None",
    "o c #C07000",
    "y c #FFD24A",
    "b c #1E4FB0",
    "r c #C0202A",
    "p c #F49A8C",
    "................................",
    "............oooooooo............",
    ".........oooooyyyyooooo.........",
    "........oooyyyyyyyyyyooo........",
    "......oooyyyyyyyyyyyyyyooo......",
    ".....ooyyyyyyyyyyyyyyyyyyoo.....",
    "....ooyyyyyyyyyyyyyyyyyyyyoo....",
    "....oyyyyyyyyyyyyyyyyyyyyyyo....",
    "...ooyyyybyyyyyyyyyyyyyyyyyoo...",
    "..ooyyyyybyyyyyyyyybbbbbbbyyoo..",
    "..ooyyyyybyyyyyyyyyyyyyyyyyyoo..",
    "..oyyybbbbbbbyyyyyyyyyyyyyyyyo..",
    ".ooyyyyyybyyyyyyyyyyyyyyyyyyyoo.",
    ".ooyyyyyybyyyyyyyyybbbbbbbyyyoo.",
    ".oyyyyyyybyyyyyyyyyyyyyyyyyyyyo.",
    ".oyyyyyyyyyyyyyyyyyyyyyyyyyyyyo.",
    ".oyyyyyyyyyyyyyyyyyyyyyyyyyyyyo.",
    ".oyyyyrryyyyyyyyyyyyyyyyrpyyyyo.",
    ".ooyyyrryyyyyyyyyyyyyyyyrpyyyoo.",
    ".ooyyyyryyyyyyyyyyyyyyyyryyyyoo.",
    "..oyyyyrryyyyyyyyyyyyyyrryyyyo..",
    "..ooyyyrrryyyyyyyyyyyyrrryyyoo..",
    "..ooyyyyrrryyyyyyyyyyrrryyyyoo..",
    "...ooyyyyrrrryyyyyyrrrryyyyoo...",
    "....oyyyyyrrrrrrrrrrrryyyyyo....",
    "....ooyyyyyyrrrrrrrryyyyyyoo....",
    ".....ooyyyyyyyyyyyyyyyyyyoo.....",
    "......oooyyyyyyyyyyyyyyooo......",
    "........oooyyyyyyyyyyooo........",
    ".........oooooyyyyooooo.........",
    "............oooooooo............",
    "................................",
};

}  // namespace

// The id is what other resources refer to: the two icon controls of the product information dialog
// ask for "#1".
const ICONRESOURCE IconTable[] = {
    {1, QuizzleIconXpm},
};
const ULONG IconCount = 1;
