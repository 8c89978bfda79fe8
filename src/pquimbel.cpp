// Program entry: the application object, its title and the one window.
#include <QApplication>

#include "qt_german.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quimbel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quimbel"));
    QApplication::setDesktopFileName(QStringLiteral("de.quimbel.Quimbel"));
    quimbel::installQtGermanTexts(application);

    quimbel::Tfquimbel fquimbel;
    fquimbel.show();
    return QApplication::exec();
}
