// A plain drawing surface: hands its paint events and mouse presses to the window.
#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class QPainter;

namespace quimbel {

class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Called for every paint event with a painter on the box.
    std::function<void(QPainter&)> onPaint;

signals:
    // Every button, and the second press of a double click too.
    void mouseDown(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace quimbel
