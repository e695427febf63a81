#pragma once
// Testing: the seams behind pmtest.h, for tests and tools. The drawing journal
// takes every drawing call of a presentation space that has one attached
// (the presentation spaces of gpi/ hand their calls to it); the modal
// handler answers dialogs, message boxes and file dialogs in place of a
// person; forced failures make named calls fail; the window image and the
// client sizing let tools picture a window at a given size. Each service asks
// its seam at the point where a person or the system would act, and a seam
// left unset changes nothing.

#include <optional>

#include "platform/pmtest.h"

// The modal handler of the tests, if one is set.
std::optional<ULONG> AskModalHandler(const pmtest::ModalRequest& request);
