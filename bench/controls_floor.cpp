// The same-controls floor: the game's window with its controls at their places, texts and fonts, a plain board picture, and no game.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include "board_view/geometry.h"
#include "board_view/palette.h"
#include "board_view/verdana.h"
#include "controls/rules_text.h"
#include "controls/window_look.h"

namespace {

QWidget* panel(QWidget* parent, const QColor& colour, const QRect& place)
{
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setGeometry(place);
    return widget;
}

// What the paint box shows at start, drawn plainly from fixed data: a 6 x 6 grid, its
// frame, a few walls and three digits in Verdana at the board's size.
class BoardPicture : public QWidget {
public:
    explicit BoardPicture(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int n = 6;
        const quimbel::Layout layout = quimbel::computeLayout(width(), height(), n);
        QPainter painter(this);
        painter.fillRect(rect(), quimbel::palette::White);
        painter.setPen(quimbel::palette::Grey);
        for (int k = 0; k <= n; ++k) {
            const int at = k * layout.CellSize;
            painter.drawLine(layout.OriginX, layout.OriginY + at,
                             layout.OriginX + n * layout.CellSize, layout.OriginY + at);
            painter.drawLine(layout.OriginX + at, layout.OriginY, layout.OriginX + at,
                             layout.OriginY + n * layout.CellSize);
        }
        for (int k = 1; k < n; ++k) {
            painter.fillRect(quimbel::rightWallRect(layout, k, k), quimbel::palette::Black);
            painter.fillRect(quimbel::lowerWallRect(layout, k, n - k), quimbel::palette::Black);
        }
        painter.setPen(QPen(quimbel::palette::Navy, 3));
        painter.drawRect(layout.OriginX - 1, layout.OriginY - 1, n * layout.CellSize + 2,
                         n * layout.CellSize + 2);
        painter.setFont(quimbel::verdanaPixels((layout.DigitSize * 96 + 36) / 72));
        painter.setPen(quimbel::palette::Blue);
        for (int digit = 1; digit <= 3; ++digit)
            painter.drawText(quimbel::cellRect(layout, digit, 2 * digit - 1), Qt::AlignCenter,
                             QString::number(digit));
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quimbel-controls-floor"));
    // The window's font for every control, as the game's controls have it.
    QApplication::setFont(quimbel::windowFont());

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Quimbel"));
    window.setFixedSize(811, 631);
    window.move(419, 98);

    QWidget* outer = panel(&window, quimbel::palette::White, QRect(0, 0, 811, 631));
    QWidget* inner = panel(outer, quimbel::palette::White, QRect(0, 0, 811, 631));
    QWidget* side = panel(inner, quimbel::PanelGrey, QRect(0, 0, 193, 631));
    (new BoardPicture(inner))->setGeometry(193, 0, 618, 631);

    auto* label = new QLabel(QStringLiteral("Spielfeld"), side);
    label->setGeometry(40, 36, 53, 14);
    auto* size = new QSpinBox(side);
    size->setRange(6, 8);
    size->setValue(6);
    size->setGeometry(104, 32, 49, 23);
    label->setBuddy(size);
    (new QPushButton(QStringLiteral("Neues Spiel"), side))->setGeometry(40, 68, 113, 25);

    auto* rules = new QTextEdit(side);
    rules->setGeometry(8, 112, 177, 345);
    rules->setFrameShape(QFrame::NoFrame);
    rules->setAcceptRichText(false);
    rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rules->setFocusPolicy(Qt::ClickFocus);
    QPalette colours = rules->palette();
    colours.setColor(QPalette::Base, quimbel::PanelGrey);
    rules->setPalette(colours);
    rules->setPlainText(quimbel::rulesLines().join(u'\n'));
    rules->document()->setDocumentMargin(1);

    (new QPushButton(QStringLiteral("Hilfe geben"), side))->setGeometry(40, 460, 113, 25);
    auto* check = new QCheckBox(QStringLiteral("korrekte Einträge"), side);
    check->setGeometry(32, 496, 137, 17);
    check->setFocus();

    window.show();
    return QApplication::exec();
}
