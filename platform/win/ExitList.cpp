#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/win/ExitList.h"
#include "platform/win/ModalLoop.h"
#include "platform/pmdos.h"
#include "platform/pmtest.h"

namespace {

std::vector<PFNEXITLIST>& Routines()
{
    static auto* routines = new std::vector<PFNEXITLIST>;
    return *routines;
}

bool Ran = false;
int Armed = 0;
bool Finishing = false;

void RunAtExit()
{
    // An exit from inside the event processing is the toolkit's own.
    if (InsideEventProcessing())
        Finishing = true;
    RunExitList(0);
}

}  // namespace

bool ToolkitFinishing()
{
    return Finishing;
}

void RunExitList(ULONG termCode)
{
    if (Ran)
        return;
    Ran = true;
    const std::vector<PFNEXITLIST> routines = Routines();
    for (PFNEXITLIST routine : routines)
        routine(termCode);
}

// Handlers registered with atexit run in reverse order, interleaved with the
// destructors of statics made before them. Registering again after the
// window system made its statics lets the routines run while those still
// exist; the list itself runs only once.
void ArmExitList()
{
    constexpr int MaxArmings = 64;
    if (Ran || Routines().empty() || Armed >= MaxArmings)
        return;
    if (std::atexit(RunAtExit) == 0)
        ++Armed;
}

APIRET DosExitList(ULONG ordercode, PFNEXITLIST pfn)
{
    if (pmtest::ShouldFail("DosExitList"))
        return ERROR_NOT_ENOUGH_MEMORY;
    auto& routines = Routines();
    switch (ordercode & 0xFF) {
    case EXLST_ADD:
        if (!pfn)
            return ERROR_INVALID_PARAMETER;
        if (std::find(routines.begin(), routines.end(), pfn) == routines.end())
            routines.push_back(pfn);
        ArmExitList();
        return NO_ERROR;
    case EXLST_REMOVE: {
        const auto it = std::find(routines.begin(), routines.end(), pfn);
        if (it == routines.end())
            return ERROR_INVALID_PARAMETER;
        routines.erase(it);
        return NO_ERROR;
    }
    case EXLST_EXIT:
        return NO_ERROR;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

void DosExit(ULONG, ULONG result)
{
    RunExitList(0);
    std::exit(static_cast<int>(result));
}
