// News a screen reader says at once, whichever control has the focus: a changed cell, a refusal, a reading.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace quimbel {

class SpokenNews : public QObject {
    Q_OBJECT

public:
    // Speaks for board, the widget the news is about.
    explicit SpokenNews(QWidget& board);

    // Said once the event loop turns: texts told in one turn are said together,
    // in order, as a screen reader would hear only the last of several at once.
    // Nothing while no assistive tool listens.
    void tell(const QString& text);

private:
    void sayPending();

    QPointer<QWidget> board_;
    QStringList pending_;
};

// How the platform's accessibility layer is made to speak text: one file per way, chosen by
// the Qt version in CMake.
void sayToScreenReader(QWidget& board, const QString& text);

}  // namespace quimbel
