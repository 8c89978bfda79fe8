// Speaking through a notification in a status bar, which screen readers say as it shows, before Qt 6.8 has announcements.
#include "accessibility/spoken_news.h"

#include <QAccessible>
#include <QWidget>

#include "accessibility/accessible_factory.h"

namespace quimbel {

namespace {

// A pixel in the window's corner that draws nothing and lets every press
// through, so that a mouse player never meets it.
QWidget* unseen(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(0, 0, 1, 1);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

}  // namespace

void sayToScreenReader(QWidget& board, const QString& text)
{
    QWidget* window = board.window();
    if (auto* line = window->findChild<QWidget*>(NewsLineName)) {
        line->setAccessibleName(text);
        QAccessibleEvent shown(line, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        return;
    }
    // Inside a status bar the reader leaves out the role's name. The first
    // showing is the first news.
    QWidget* bar = unseen(window, NewsBarName);
    unseen(bar, NewsLineName)->setAccessibleName(text);
    bar->show();
}

}  // namespace quimbel
