// What a start-up probe reports: time from process start to its first painted frame, and peak memory.
#include "startup_probe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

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

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* target, const char* startNanos)
        : target_(target), startNanos_(startNanos ? std::atoll(startNanos) : 0)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_ || watched != target_ || event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        done_ = true;
        // Let the widget paint, so that the time includes its own drawing.
        static_cast<QObject*>(target_)->event(event);
        const long long micros = startNanos_ > 0
                                     ? (nanosNow(CLOCK_REALTIME) - startNanos_) / 1000
                                     : microsSinceProcessStart();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first_paint_us=%lld max_rss_kib=%ld\n", micros, usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return true;
    }

private:
    QWidget* target_;
    long long startNanos_;
    bool done_ = false;
};

}  // namespace

void prepareLikeTheGame()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void nameLikeTheGame()
{
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
}

void reportFirstPaint(QWidget* target, const char* startNanos)
{
    target->installEventFilter(new FirstPaint(target, startNanos));
}

}  // namespace quimbel::bench
