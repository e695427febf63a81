/*
 * Holds three process-wide stores for tests: the modal handler, the event list and the forced
 * failures. Each is made on first use and never destroyed, so it can still be reached while static
 * objects are torn down at exit.
 */
#include <algorithm>

#include "platform/pmtest.h"
#include "platform/testing/Testing.h"
#include "platform/win/Window.h"

namespace {

struct ForcedFailure {
    std::string name;
    int times;  // -1: always
};

std::vector<ForcedFailure>& Failures()
{
    static auto* failures = new std::vector<ForcedFailure>;
    return *failures;
}

pmtest::ModalHandler& Handler()
{
    static auto* handler = new pmtest::ModalHandler;
    return *handler;
}

}  // namespace

namespace pmtest {

void SetModalHandler(ModalHandler handler)
{
    Handler() = std::move(handler);
}

std::vector<std::string>& Events()
{
    static auto* events = new std::vector<std::string>;
    return *events;
}

void FailCall(std::string_view name, int times)
{
    auto& failures = Failures();
    failures.erase(std::remove_if(failures.begin(), failures.end(),
                                  [&](const ForcedFailure& f) { return f.name == name; }),
                   failures.end());
    // Zero only removes the entry; any negative count is stored as -1, which ShouldFail never
    // counts down.
    if (times != 0)
        failures.push_back({std::string(name), times < 0 ? -1 : times});
}

void ClearFailures()
{
    Failures().clear();
}

bool ShouldFail(std::string_view name)
{
    auto& failures = Failures();
    const auto it = std::find_if(failures.begin(), failures.end(), [&](const ForcedFailure& f) { return f.name == name; });
    if (it == failures.end())
        return false;
    // With times at 2, the first call leaves 1, the second reaches 0 and drops the entry; both
    // report a failure.
    if (it->times > 0 && --it->times == 0)
        failures.erase(it);
    return true;
}

}  // namespace pmtest

std::optional<ULONG> AskModalHandler(const pmtest::ModalRequest& request)
{
    // A copy: the handler may replace itself while it answers.
    const pmtest::ModalHandler handler = Handler();
    if (!handler)
        return std::nullopt;
    return handler(request);
}
