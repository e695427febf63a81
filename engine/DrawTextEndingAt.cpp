#include "engine/engine.h"

void DrawTextEndingAt(HPS hps, POINTL* point, LONG count, PCSZ text)
{
    if (count <= 0) {
        // Nothing to draw; the current position still ends at the point.
        GpiMove(hps, point);
        return;
    }
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, count, text, TXTBOX_COUNT, box);
    point->x -= box[TXTBOX_CONCAT].x;
    GpiCharStringAt(hps, point, count, text);
}
