#include "platform/pmwin.h"
#include "platform/win/Window.h"

namespace {

// Kept until the next failure: callers read it more than once.
ERRORID LastError = 0;

}  // namespace

void SetLastError(ERRORID error)
{
    LastError = error;
}

ERRORID WinGetLastError(HAB)
{
    return LastError;
}
