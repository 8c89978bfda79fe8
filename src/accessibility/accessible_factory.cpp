// Hands Qt the accessible interfaces Qt's own factories do not know.
#include "accessibility/accessible_factory.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "accessibility/board_accessible.h"

namespace quimbel {

namespace {

QAccessibleInterface* create(const QString& className, QObject* object)
{
    if (QAccessibleInterface* board = BoardAccessible::create(className, object))
        return board;
    if (object->isWidgetType() && object->objectName() == NewsBarName)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (object->isWidgetType() && object->objectName() == NewsLineName)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // A plain top-level widget is a "filler" to Qt; the game's window is a frame.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && className == QLatin1String("quimbel::Tfquimbel"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    (void)installed;
}

}  // namespace quimbel
