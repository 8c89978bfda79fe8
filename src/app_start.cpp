// The program's start, shared by its entry and the start-up probe: what is set once the application object exists.
#include "app_start.h"

#include <QApplication>

#include "qt_german.h"

namespace quimbel {

void applicationMade(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
    installQtGermanTexts(application);
}

}  // namespace quimbel
