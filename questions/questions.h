#pragma once
// The question drawers the paint routine dispatches to, by topic. Each
// returns 0.

#include "questions/geometry/geometry.h"
#include "questions/measurement/measurement.h"
#include "questions/number/number.h"
