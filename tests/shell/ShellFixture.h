#pragma once
// The shell's tests start the program themselves; what the platform showed
// is logged as events.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "shell/shell.h"
#include "support/ProgramFixture.h"

inline long EventIndex(const std::string& prefix)
{
    const auto& events = pmtest::Events();
    for (size_t i = 0; i < events.size(); i++) {
        if (events[i].rfind(prefix, 0) == 0) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// The program before its start: a test arranges failures, then calls Start.
class ShellTest : public ProgramTest {
protected:
    void SetUp() override { InstallModalHandler(); }
};
