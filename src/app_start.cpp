// The program's start, shared by its entry and the start-up probe: what is set before and after the application object.
#include "app_start.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include "qt_german.h"

namespace quimbel {

AppStart::AppStart()
{
    // Reading fontconfig's configuration overlaps the connection to the
    // display; without a display there is nothing to overlap, only a thread.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.startsWith("offscreen") && !platform.startsWith("minimal"))
        fonts_ = std::thread([] { FcInit(); });
}

AppStart::~AppStart()
{
    if (fonts_.joinable())
        fonts_.join();
}

void AppStart::applicationMade(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
    installQtGermanTexts(application);
    // Qt's font database reads fontconfig from the first widget on.
    if (fonts_.joinable())
        fonts_.join();
}

}  // namespace quimbel
