// Program entry: the application object, its title and the one window.
#include <QApplication>

#include "platform/app_start.h"
#include "platform/no_display.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    quimbel::watchPlatformStart(argc, argv);
    QApplication application(argc, argv);
    quimbel::platformStarted();
    quimbel::applicationMade(application);

    quimbel::Tfquimbel fquimbel;
    fquimbel.show();
    return QApplication::exec();
}
