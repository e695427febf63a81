#include <algorithm>
#include <cstring>

#include "platform/gpi/Gpi.h"
#include "platform/gpi/Surface.h"
#include "platform/pmgpi.h"
#include "platform/text/Text.h"

namespace {

std::vector<HWND>& Changed()
{
    static auto* changed = new std::vector<HWND>;
    return *changed;
}

void MarkChanged(Surface& surface)
{
    if (surface.window == 0 || !surface.drawn.changed)
        return;
    std::vector<HWND>& changed = Changed();
    if (std::find(changed.begin(), changed.end(), surface.window) == changed.end())
        changed.push_back(surface.window);
}

}  // namespace

void NoteDrawing(Surface& surface, const char* op, const std::vector<POINTL>& points)
{
    if (std::strcmp(op, "fillrect") == 0) {
        if (points.size() == 2 && std::min(points[0].x, points[1].x) <= 0 && std::min(points[0].y, points[1].y) <= 0
            && std::max(points[0].x, points[1].x) >= surface.width
            && std::max(points[0].y, points[1].y) >= surface.height)
            surface.drawn.Clear();
    } else if (std::strcmp(op, "line") == 0 || std::strcmp(op, "stroke") == 0) {
        surface.drawn.NoteShape(points);
    }
    MarkChanged(surface);
}

void NoteText(Surface& surface, DrawnText text)
{
    surface.drawn.texts.push_back(std::move(text));
    surface.drawn.changed = true;
    MarkChanged(surface);
}

std::vector<HWND> TakeChangedSurfaces()
{
    std::vector<HWND> changed;
    changed.swap(Changed());
    return changed;
}

BOOL GpiSetQuestionWords(HPS hps, PCSZ words)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    Surface* surface = ps ? ps->surface() : nullptr;
    if (!surface || !words)
        return FALSE;
    surface->drawn.questionWords = FromCp437(words).simplified();
    surface->drawn.changed = true;
    MarkChanged(*surface);
    return TRUE;
}
