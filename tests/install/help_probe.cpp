// Started from an installed tree: "help" starts the program's shell with
// every dialog answered and says whether the help library was found;
// "mime FILE" names the type the desktop's mime database gives FILE.

#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>
#include <cstring>

#include "platform/pmtest.h"
#include "shell/shell.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "help") == 0) {
        pmtest::SetModalHandler([](const pmtest::ModalRequest& request) -> ULONG {
            if (request.kind == pmtest::ModalRequest::MessageBox) {
                std::printf("message: %s\n", request.text.c_str());
                return MBID_OK;
            }
            return 1;
        });
        pmtest::UseSettingsFolder(nullptr);
        if (QuizzleStart() != 0) {
            std::printf("no start\n");
            return 1;
        }
        bool shown = false;
        for (const std::string& event : pmtest::Events()) {
            shown = shown || event == "help panel 2101";
        }
        std::printf("%s\n", HelpAvailable && shown ? "help found" : "no help");
        return HelpAvailable && shown ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "mime") == 0) {
        QCoreApplication application(argc, argv);
        std::printf("%s\n", QMimeDatabase().mimeTypeForFile(QString::fromLocal8Bit(argv[2])).name().toUtf8().constData());
        return 0;
    }
    std::fprintf(stderr, "usage: quizzle-help-probe help | mime FILE\n");
    return 2;
}
