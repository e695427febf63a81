#pragma once
// The painted notebook as screen readers see it: a page tab list whose
// children are its major tabs and the minor tabs of the top page's major
// tab (named by their texts, the top page's tabs selected, pressing one
// turns to it), followed by the page windows.

class NotebookWidget;

void InstallNotebookAccessibility();
// Tells screen readers which tabs the turn selected.
void AnnouncePageTurn(NotebookWidget& widget);
