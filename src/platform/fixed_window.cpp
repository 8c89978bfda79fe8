// What a window of fixed size does on a desktop: its place on the screen, its size kept, its boxes centred by its frame.
#include "platform/fixed_window.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/window_placement.h"

namespace quimbel {

namespace {

class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget& window) : QObject(&window), window_(window), size_(window.size()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once the resize is done, not inside it.
        if (watched == &window_ && event->type() == QEvent::Resize && window_.size() != size_)
            QTimer::singleShot(0, &window_, [this] { window_.resize(size_); });
        return false;
    }

private:
    QWidget& window_;
    const QSize size_;
};

}  // namespace

void placeOnScreen(QWidget& window, QPoint wanted)
{
    if (const QScreen* screen = window.screen())
        window.move(placeWithin(wanted, window.size(), screen->availableGeometry()));
}

void keepFixedSize(QWidget& window)
{
    window.installEventFilter(new SizeKeeper(window));
}

QMargins frameMargins(const QWidget& window)
{
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

void centreByFrame(QWidget& box, const QMargins& frame, const QRect& screen)
{
    const QPoint outer = centredFrame(box.size(), frame, screen);
    box.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), box.size()));
}

}  // namespace quimbel
