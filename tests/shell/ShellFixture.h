#pragma once
// Starts the real program without a person: dialogs are closed with their
// first button, message boxes answered OK, and everything shown is logged.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/pmtest.h"
#include "shell/shell.h"

inline void PumpMessages()
{
    for (int i = 0; i < 5; i++) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

inline bool HasEvent(const std::string& text)
{
    const auto& events = pmtest::Events();
    return std::find(events.begin(), events.end(), text) != events.end();
}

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

inline long CountEvents(const std::string& prefix)
{
    const auto& events = pmtest::Events();
    return std::count_if(events.begin(), events.end(),
                         [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pmtest::SetModalHandler([this](const pmtest::ModalRequest& request) -> ULONG {
            requests.push_back(request);
            if (onModal) {
                return onModal(request);
            }
            return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : 1;
        });
    }

    void Start()
    {
        ASSERT_EQ(QuizzleStart(), 0);
        PumpMessages();
    }

    std::vector<pmtest::ModalRequest> requests;
    std::function<ULONG(const pmtest::ModalRequest&)> onModal;
};
