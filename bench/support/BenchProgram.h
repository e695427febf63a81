#pragma once
// The real program started once per benchmark process, headless, with its
// modal requests answered OK; with a size, its main client is given it.

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/pmtest.h"
#include "shell/shell.h"

// True the first time, so that a caller can set its profile once.
inline bool StartBenchProgram(LONG width = 0, LONG height = 0)
{
    static bool started = false;
    if (started)
        return false;
    started = true;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
        return request.kind == pmtest::ModalRequest::MessageBox ? MBID_OK : DID_OK;
    });
    pmtest::UseSettingsFolder(nullptr);
    if (QuizzleStart() != 0) {
        std::fprintf(stderr, "the program did not start\n");
        std::exit(1);
    }
    if (width > 0 && height > 0)
        pmtest::SizeClientArea(MainFrame, MainClient, width, height);
    QCoreApplication::processEvents();
    return true;
}
