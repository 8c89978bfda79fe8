// Start-up probe: the game's window, ended once its first frame with the board is on screen.
#include <QApplication>

#include "controls/paint_box.h"
#include "startup_probe.h"
#include "uquimbel.h"

int main(int argc, char* argv[])
{
    quimbel::bench::prepareLikeTheGame();
    QApplication application(argc, argv);
    quimbel::bench::nameLikeTheGame();

    quimbel::Tfquimbel fquimbel;
    auto* board = fquimbel.findChild<quimbel::TPaintBox*>(QStringLiteral("PBox1"));
    if (!board)
        return 1;
    // Showing creates the native window; its first expose comes from the event loop.
    fquimbel.show();
    quimbel::bench::reportFirstFrame(&fquimbel, board, argc > 1 ? argv[1] : nullptr);
    return QApplication::exec();
}
