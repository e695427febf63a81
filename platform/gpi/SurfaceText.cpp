/*
 * Records what is drawn on a surface as texts, shapes and ready wordings, and keeps a queue of
 * windows with something new for a screen reader. NoteDrawing and NoteText take in the drawing,
 * while the Gpi calls take wordings through a presentation space; what they record reaches the
 * queue through MarkChanged. TakeChangedSurfaces hands over that shared queue and empties it.
 */
#include <algorithm>
#include <cstring>

#include "platform/gpi/Gpi.h"
#include "platform/gpi/Surface.h"
#include "platform/pmgpi.h"
#include "platform/text/Text.h"

namespace {

// A surface that is never blanked (a tool's page of many questions) stops
// collecting texts and shapes rather than grow without end.
constexpr size_t MaxDrawn = 1024;

std::vector<HWND>& Changed()
{
    // Allocated and not freed, so it can still be used while other statics are being destroyed.
    static auto* changed = new std::vector<HWND>;
    return *changed;
}

void MarkChanged(Surface& surface)
{
    // drawn.changed has to be set beforehand, or the window isn't queued; a surface without a
    // window never is.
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
        // The corners may come in either order. On a 200 by 100 surface, (200,100) to (0,0) clears
        // the record, while (1,0) to (200,100) leaves it as it is.
        if (points.size() == 2 && std::min(points[0].x, points[1].x) <= 0 && std::min(points[0].y, points[1].y) <= 0
            && std::max(points[0].x, points[1].x) >= surface.width
            && std::max(points[0].y, points[1].y) >= surface.height)
            surface.drawn.Clear();
    } else if ((std::strcmp(op, "line") == 0 || std::strcmp(op, "stroke") == 0)
               && surface.drawn.rules.size() + surface.drawn.brackets.size() < MaxDrawn) {
        surface.drawn.NoteShape(points);
    }
    MarkChanged(surface);
}

void NoteText(Surface& surface, DrawnText text)
{
    if (surface.drawn.texts.size() >= MaxDrawn)
        return;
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

namespace {

// part picks the field to replace, so a later call overwrites an earlier one.
BOOL SetOwnWords(HPS hps, PCSZ words, QString DrawnTexts::*part)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    Surface* surface = ps ? ps->surface() : nullptr;
    if (!surface || !words)
        return FALSE;
    // Words said while the display is off (a measuring pass) are not said.
    if (!ps->display)
        return TRUE;
    surface->drawn.*part = FromProgramText(words).simplified();
    surface->drawn.changed = true;
    MarkChanged(*surface);
    return TRUE;
}

}  // namespace

BOOL GpiSetQuestionWords(HPS hps, PCSZ words)
{
    return SetOwnWords(hps, words, &DrawnTexts::questionWords);
}

BOOL GpiAddFigureWords(HPS hps, PCSZ words)
{
    PresentationSpace* ps = SpaceFromHandle(hps);
    Surface* surface = ps ? ps->surface() : nullptr;
    if (!surface || !words)
        return FALSE;
    if (!ps->display)
        return TRUE;
    QString& figure = surface->drawn.figureWords;
    // Adds to the earlier words: "a circle" and then "a square" gives "a circle, a square".
    figure += (figure.isEmpty() ? "" : ", ") + FromProgramText(words).simplified();
    surface->drawn.changed = true;
    MarkChanged(*surface);
    return TRUE;
}

BOOL GpiSetAnswerWords(HPS hps, PCSZ words)
{
    return SetOwnWords(hps, words, &DrawnTexts::answerWords);
}

BOOL GpiSetExplanationWords(HPS hps, PCSZ words)
{
    return SetOwnWords(hps, words, &DrawnTexts::explanationWords);
}
