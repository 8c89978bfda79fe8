// Speaking through an announcement, which Qt 6.8 and later hand to the screen reader with its text.
#include "accessibility/spoken_news.h"

#include <QAccessible>
#include <QWidget>

#include "accessibility/accessible_factory.h"

namespace quimbel {

void sayToScreenReader(QWidget& board, const QString& text)
{
    // Screen readers drop an event that follows another of its kind from the same
    // program within a tenth of a second (Orca 48 does), but not a notification's:
    // the news comes from a notification that is never shown, so never read itself.
    QWidget* window = board.window();
    auto* line = window->findChild<QWidget*>(NewsLineName);
    if (!line) {
        line = new QWidget(window);
        line->setObjectName(NewsLineName);
        line->setGeometry(0, 0, 1, 1);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->hide();
    }
    QAccessibleAnnouncementEvent announcement(line, text);
    QAccessible::updateAccessibility(&announcement);
}

}  // namespace quimbel
