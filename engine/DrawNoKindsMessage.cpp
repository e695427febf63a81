#include <cstring>

#include "engine/engine.h"
#include "shell/shell.h"

// Where the question would stand, in the font and colour of a question of
// words, one sentence a line, so that a screen reader reads it from the
// paint as it reads a question.
void DrawNoKindsMessage(HPS hps)
{
    CHAR text[160];
    if (WinLoadMessage(AnchorBlock, NULLHANDLE, MSG_NO_KINDS_SWITCHED_ON, sizeof(text), text) <= 0)
        return;
    UseDefaultFont(hps);
    GpiSetColor(hps, CLR_BLACK);
    POINTL at = {100, PaintRect.yTop / 2};
    const char* sentence = text;
    while (*sentence != '\0') {
        const char* stop = std::strstr(sentence, ". ");
        const size_t length = stop ? static_cast<size_t>(stop - sentence) + 1 : std::strlen(sentence);
        GpiCharStringAt(hps, &at, static_cast<LONG>(length), sentence);
        at.y -= CharHeight;
        sentence += length;
        while (*sentence == ' ')
            ++sentence;
    }
}
