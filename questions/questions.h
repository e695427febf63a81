#pragma once
// The question drawers the paint routine dispatches to. Each returns 0.

#include "platform/platform.h"

LONG DrawFractionQuestion(HPS hps);
LONG DrawIntegerQuestion(HPS hps);
