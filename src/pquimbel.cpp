// Program entry: the application object, its title and the one window.
#include <QApplication>

#include "qt_german.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    // The window is laid out in device pixels and is not scaled to the screen's density.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
    quimbel::installQtGermanTexts(application);

    quimbel::Tfquimbel fquimbel;
    fquimbel.show();
    return QApplication::exec();
}
