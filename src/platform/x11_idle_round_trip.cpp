// Under X11, the round trip Qt makes before drawing over pixels the server may still be reading, made while idle.
#include "platform/idle_round_trip.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace quimbel {

namespace {

// Gathers what the window drew since it was last idle, and when the event
// loop is about to wait, opens and closes a paint of just that on the backing
// store. Opening a paint over pixels handed over since the last round trip is
// what makes Qt's X11 backing store take one, after which it counts the server
// done with everything shown; nothing is drawn, so the pixels and what the
// server has stay as they are.
class IdleRoundTrip : public QObject {
public:
    explicit IdleRoundTrip(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == &window_)
                drawn_ += static_cast<QPaintEvent*>(event)->region().translated(
                    widget->mapTo(&window_, QPoint(0, 0)));
        }
        return false;
    }

    void whenIdle()
    {
        if (drawn_.isEmpty())
            return;
        QBackingStore* store = window_.backingStore();
        // Only what was just drawn: elsewhere the server's copy may be the newer one (after a scroll).
        if (store && window_.isVisible()) {
            store->beginPaint(drawn_);
            store->endPaint();
        }
        drawn_ = QRegion();
    }

private:
    QWidget& window_;
    QRegion drawn_;
};

}  // namespace

void takeRoundTripWhenIdle(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* roundTrip = new IdleRoundTrip(window);
    QCoreApplication::instance()->installEventFilter(roundTrip);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     roundTrip, [roundTrip] { roundTrip->whenIdle(); });
}

}  // namespace quimbel
