// Gathering a turn's news into one text for the screen reader.
#include "accessibility/spoken_news.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

namespace quimbel {

SpokenNews::SpokenNews(QWidget& board) : QObject(&board), board_(&board) {}

void SpokenNews::tell(const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    if (pending_.isEmpty())
        QMetaObject::invokeMethod(this, &SpokenNews::sayPending, Qt::QueuedConnection);
    pending_.append(text);
}

void SpokenNews::sayPending()
{
    const QString text = pending_.join(QStringLiteral(". "));
    pending_.clear();
    if (board_ && QAccessible::isActive())
        sayToScreenReader(*board_, text);
}

}  // namespace quimbel
