#include "platform/text/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

// Never destroyed while it runs: a process that ends before the reading is
// done simply ends with it.
std::thread* Reader = nullptr;

}  // namespace

void StartReadingFontConfiguration()
{
    if (!Reader)
        Reader = new std::thread([] { FcInit(); });
}

void FinishReadingFontConfiguration()
{
    if (!Reader)
        return;
    Reader->join();
    delete Reader;
    Reader = nullptr;
}
