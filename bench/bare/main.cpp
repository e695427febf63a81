// The start-up benchmark's floor: a bare Qt Widgets program with one line of
// text, ending as the probed program does, once its window is on screen and
// painted, after writing its peak resident memory in KiB to file descriptor
// argv[1].

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

long PeakResidentKiB()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kib;
}

class Label : public QLabel {
public:
    Label(const QString& text, int fd) : QLabel(text), fd_(fd) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!reporting_ && windowHandle() && windowHandle()->isExposed()) {
            reporting_ = true;
            QTimer::singleShot(0, [this] { Report(); });
        }
    }

private:
    [[noreturn]] void Report()
    {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%ld\n", PeakResidentKiB());
        if (length > 0 && static_cast<size_t>(length) < sizeof text) {
            const ssize_t written = write(fd_, text, static_cast<size_t>(length));
            (void)written;
        }
        _exit(0);
    }

    int fd_;
    bool reporting_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const int fd = argc > 1 ? std::atoi(argv[1]) : 1;
    QApplication app(argc, argv);
    Label window(QStringLiteral("Version 2.50"), fd);
    window.resize(400, 200);
    window.show();
    return app.exec();
}
