// Start-up probe: the game's window, started as the game starts, ended once its first frame with the board is on screen.
#include <QApplication>

#include "app_start.h"
#include "controls/paint_box.h"
#include "startup_probe.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    quimbel::applicationMade(application);

    quimbel::Tfquimbel fquimbel;
    auto* board = fquimbel.findChild<quimbel::TPaintBox*>(QStringLiteral("PBox1"));
    if (!board)
        return 1;
    // Showing creates the native window; its first expose comes from the event loop.
    fquimbel.show();
    quimbel::bench::reportFirstFrame(&fquimbel, board, argc > 1 ? argv[1] : nullptr);
    return QApplication::exec();
}
