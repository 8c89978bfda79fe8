// Running something as a widget is shown, once it has sized itself and before the window system maps it.
#include "platform/when_shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace quimbel {

namespace {

class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget& widget, std::function<void()> action)
        : QObject(&widget), widget_(widget), action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &widget_ || event->type() != QEvent::Show)
            return false;
        widget_.removeEventFilter(this);
        QCoreApplication::sendEvent(&widget_, event);  // the widget's own handling first
        action_();
        deleteLater();
        return true;
    }

private:
    QWidget& widget_;
    const std::function<void()> action_;
};

}  // namespace

void runWhenShown(QWidget& widget, std::function<void()> action)
{
    widget.installEventFilter(new ShowWatcher(widget, std::move(action)));
}

}  // namespace quimbel
