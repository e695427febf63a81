#pragma once
// The resources the window services use: the program's, or a test's.

#include "platform/pmres.h"

const RESOURCES& ActiveResources();
