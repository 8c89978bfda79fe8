// Start-up probe: an empty window of the game's size, ended once it is first painted.
#include <QApplication>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char* argv[])
{
    quimbel::bench::prepareLikeTheGame();
    QApplication application(argc, argv);
    quimbel::bench::nameLikeTheGame();

    QWidget window;
    window.setFixedSize(811, 631);
    quimbel::bench::reportFirstPaint(&window, argc > 1 ? argv[1] : nullptr);
    window.show();
    return QApplication::exec();
}
