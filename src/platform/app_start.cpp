// The program's start: what is set once the application object exists.
#include "platform/app_start.h"

#include <QApplication>

#include "platform/qt_german.h"

namespace quimbel {

void applicationMade(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
    installQtGermanTexts(application);
}

}  // namespace quimbel
