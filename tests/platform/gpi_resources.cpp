#include "platform/pmres.h"

// The platform tests bring no dialogs, menus or texts of their own.
const RESOURCES ProgramResources{};
