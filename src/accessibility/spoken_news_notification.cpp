// Speaking through a notification in a status bar, which screen readers say as it shows, before Qt 6.8 has announcements.
#include "accessibility/spoken_news.h"

#include <QAccessible>
#include <QWidget>

#include "accessibility/accessible_factory.h"

namespace quimbel {

namespace {

// More lines than a screen reader lags news behind at any typing speed.
constexpr int NewsLines = 8;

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
    QWidget* bar = window->findChild<QWidget*>(NewsBarName);
    if (!bar) {
        // Inside a status bar the reader leaves out the role's name. The first
        // showing is the first news.
        bar = unseen(window, NewsBarName);
        unseen(bar, NewsLineName)->setAccessibleName(text);
        bar->show();
        return;
    }
    // Screen readers read a notification's name when they come to its event,
    // and skip an event when a later one of the same notification waits: each
    // news has a line of its own, the one whose news is oldest.
    const QList<QWidget*> lines = bar->findChildren<QWidget*>(NewsLineName, Qt::FindDirectChildrenOnly);
    if (lines.size() < NewsLines) {
        QWidget* line = unseen(bar, NewsLineName);
        line->setAccessibleName(text);
        line->show();
        return;
    }
    QWidget* line = lines.first();
    line->raise();  // now the newest, last among the bar's children
    line->setAccessibleName(text);
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace quimbel
