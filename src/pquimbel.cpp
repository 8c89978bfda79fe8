// Program entry: the application object, its title and the one window.
#include <QApplication>

#include "app_start.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    quimbel::AppStart start;
    QApplication application(argc, argv);
    start.applicationMade(application);

    quimbel::Tfquimbel fquimbel;
    fquimbel.show();
    return QApplication::exec();
}
