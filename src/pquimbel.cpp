// Program entry: the application object, its title and the one window.
#include <QApplication>

#include "platform/app_start.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    quimbel::applicationMade(application);

    quimbel::Tfquimbel fquimbel;
    fquimbel.show();
    return QApplication::exec();
}
