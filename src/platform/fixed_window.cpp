// What a window of fixed size does on a desktop: its place on the screen, its size kept, its boxes centred by its frame.
#include "platform/fixed_window.h"

#include <QCoreApplication>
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

// A message box sets its final size only as it is shown, after it was centred:
// it is centred again then, before Qt maps it, so that the window manager maps
// it in the middle. Qt, knowing no frame of it yet, would take a point moved to
// as the inside's, so the inside is placed, inside the frame by the margins.
class CentreWhenShown : public QObject {
public:
    CentreWhenShown(QWidget& box, const QWidget& window) : QObject(&box), box_(box), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &box_ || event->type() != QEvent::Show)
            return false;
        box_.removeEventFilter(this);
        QCoreApplication::sendEvent(&box_, event);  // the box's own handling, which sizes it
        if (const QScreen* screen = window_.screen()) {
            const QMargins frame = frameMargins(window_);
            const QPoint outer = centredFrame(box_.size(), frame, screen->geometry());
            box_.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), box_.size()));
        }
        deleteLater();
        return true;
    }

private:
    QWidget& box_;
    const QWidget& window_;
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

void centreOnScreen(QWidget& box, const QWidget& window)
{
    if (const QScreen* screen = window.screen())
        box.move(centredFrame(box.size(), frameMargins(window), screen->geometry()));
    if (!box.isVisible())
        box.installEventFilter(new CentreWhenShown(box, window));
}

}  // namespace quimbel
