// Start-up probe, the floor: a bare window of the game's size with one push button and an image.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    quimbel::bench::nameLikeTheGame();

    QWidget window;
    window.setFixedSize(811, 631);
    // The button's text pays for the whole font start-up, as any window with text does.
    QPushButton button(QStringLiteral("Neues Spiel"), &window);
    button.setGeometry(40, 68, 113, 25);
    QPixmap picture(618, 631);
    picture.fill(Qt::white);
    QLabel image(&window);
    image.setPixmap(picture);
    image.setGeometry(193, 0, 618, 631);
    // Showing creates the native window; its first expose comes from the event loop.
    window.show();
    quimbel::bench::reportFirstFrame(&window, &image, argc > 1 ? argv[1] : nullptr);
    return QApplication::exec();
}
