// The floor of the outside click benchmark: a bare window of the game's size with one push button and a white paint area that repaints one cell per press.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <utility>

namespace {

// Cells of side cell from (originX, originY); a press counts its cell up and repaints it alone.
class PaintArea : public QWidget {
public:
    PaintArea(int originX, int originY, int cell, QWidget* parent)
        : QWidget(parent), originX_(originX), originY_(originY), cell_(cell)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        QFont font = painter.font();
        font.setPixelSize(cell_ > 4 ? cell_ * 6 / 10 : 8);
        painter.setFont(font);
        for (const auto& [at, count] : counts_)
            painter.drawText(cellRect(at), Qt::AlignCenter, QString::number(count % 10));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (cell_ <= 0)
            return;
        const QPoint p = event->position().toPoint();
        const std::pair at((p.x() - originX_) / cell_, (p.y() - originY_) / cell_);
        ++counts_[at];
        repaint(cellRect(at));
    }

private:
    QRect cellRect(const std::pair<int, int>& at) const
    {
        return {originX_ + at.first * cell_ + 1, originY_ + at.second * cell_ + 1, cell_ - 1, cell_ - 1};
    }

    int originX_, originY_, cell_;
    std::map<std::pair<int, int>, int> counts_;
};

}  // namespace

// quimbel-click-floor [LEFT TOP [ORIGIN_X ORIGIN_Y CELL]]: the window's place on the
// screen and the grid of the paint area, both in logical pixels.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quimbel-click-floor"));
    auto number = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };

    QWidget window;
    window.setFixedSize(811, 631);
    if (argc > 2)
        window.move(number(1, 0), number(2, 0));
    // The button's text pays for the whole font start-up, as any window with text does.
    QPushButton button(QStringLiteral("Neues Spiel"), &window);
    button.setGeometry(40, 68, 113, 25);
    PaintArea area(number(3, 0), number(4, 0), number(5, 0), &window);
    area.setGeometry(193, 0, 618, 631);
    window.show();
    return QApplication::exec();
}
