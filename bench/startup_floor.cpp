// The start-up floor: a bare window of the game's size with one push button and the picture of a paint area.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quimbel-floor"));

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
    window.show();
    return QApplication::exec();
}
