#pragma once
// What a screen reader would be told: the accessibility events the program
// sends, recorded in order. Qt sends them only while accessibility is active,
// which takes a running accessibility bus: support/atspi-session runs tests
// under one; elsewhere the tests that need it are skipped.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <string>
#include <vector>

struct SeenEvent {
    QObject* object;          // null for an event of an interface without an object (a notebook tab)
    QAccessible::Event type;
    std::string name;         // the name of what the event is about
    std::string inserted;     // the new text of a text update
    bool selected = false;    // a state change that selects
};

inline std::vector<SeenEvent>& SeenEvents()
{
    static std::vector<SeenEvent> seen;
    return seen;
}

inline void RecordAccessibilityEvent(QAccessibleEvent* event)
{
    SeenEvent seen{event->object(), event->type(), {}, {}};
    if (QAccessibleInterface* iface = event->accessibleInterface())
        seen.name = iface->text(QAccessible::Name).toStdString();
    if (event->type() == QAccessible::TextUpdated)
        seen.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted().toStdString();
    if (event->type() == QAccessible::StateChanged)
        seen.selected = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
    SeenEvents().push_back(seen);
}

// Installs the recorder and waits for accessibility to become active; false
// when it does not.
inline bool ListenLikeAScreenReader()
{
    QAccessible::installUpdateHandler(RecordAccessibilityEvent);
    QElapsedTimer waited;
    waited.start();
    const bool display = QGuiApplication::platformName() != "offscreen";
    while (display && !QAccessible::isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    SeenEvents().clear();
    return QAccessible::isActive();
}

// For a fixture's SetUp: skips the test where no accessibility bus runs, and
// fails it where one runs but accessibility stayed off.
#define LISTEN_LIKE_A_SCREEN_READER()                                                                     \
    if (!ListenLikeAScreenReader()) {                                                                     \
        ASSERT_FALSE(qEnvironmentVariableIsSet("QUIZZLE_ATSPI_SESSION"))                                  \
            << "accessibility did not become active on the session's accessibility bus";                  \
        GTEST_SKIP() << "accessibility is not active here: no accessibility bus (see tests/support/atspi-session)"; \
    }
