// Speaking through an announcement, which Qt 6.8 and later hand to the screen reader with its text.
#include "accessibility/spoken_news.h"

#include <QAccessible>
#include <QWidget>

namespace quimbel {

void sayToScreenReader(QWidget& board, const QString& text)
{
    QAccessibleAnnouncementEvent announcement(&board, text);
    QAccessible::updateAccessibility(&announcement);
}

}  // namespace quimbel
