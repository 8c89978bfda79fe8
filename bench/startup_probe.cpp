// What a start-up probe reports: time from its spawn to the first frame on screen, and peak memory.
#include "startup_probe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#ifdef QUIMBEL_BENCH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace quimbel::bench {

namespace {

long long nanosNow(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Microseconds since the kernel started this process, in clock ticks.
long long microsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name may hold blanks; the fields after it are plain.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const long long ticks = std::atoll(field.c_str());
    const long long startNanos = ticks * 1000000000LL / sysconf(_SC_CLK_TCK);
    return (nanosNow(CLOCK_BOOTTIME) - startNanos) / 1000;
}

// A frame reaches the screen when the window's expose or update request has
// been handled: every widget painted into the backing store, then one flush.
class FirstFrame : public QObject {
public:
    FirstFrame(QWindow* window, QWidget* content, const char* startNanos)
        : window_(window), content_(content), startNanos_(startNanos ? std::atoll(startNanos) : 0)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_)
            return QObject::eventFilter(watched, event);
        if (watched == content_) {
            if (event->type() == QEvent::Paint)
                contentPainted_ = true;
            return QObject::eventFilter(watched, event);
        }
        if (watched != window_
            || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return QObject::eventFilter(watched, event);
        static_cast<QObject*>(window_)->event(event);
        if (contentPainted_) {
            done_ = true;
            waitForDisplay();
            const long long micros = startNanos_ > 0
                                         ? (nanosNow(CLOCK_REALTIME) - startNanos_) / 1000
                                         : microsSinceProcessStart();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("first_paint_us=%lld max_rss_kib=%ld\n", micros, usage.ru_maxrss);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return true;
    }

private:
    QWindow* window_;
    QWidget* content_;
    long long startNanos_;
    bool contentPainted_ = false;
    bool done_ = false;
};

}  // namespace

void nameLikeTheGame()
{
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
}

void reportFirstFrame(QWidget* window, QWidget* content, const char* startNanos)
{
    QWindow* handle = window->windowHandle();
    auto* filter = new FirstFrame(handle, content, startNanos);
    filter->setParent(window);
    handle->installEventFilter(filter);
    content->installEventFilter(filter);
}

void waitForDisplay()
{
#ifdef QUIMBEL_BENCH_XCB
    // The offscreen platform answers to the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

}  // namespace quimbel::bench
