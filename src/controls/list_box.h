// A hidden list box: its items and their height are held, and nothing shows them.
#pragma once

#include <QString>
#include <QWidget>

#include "puzzle_logic/catalogue_lines.h"

namespace quimbel {

// Its items are lines held elsewhere, read where they lie. The window never
// shows it, so it has no view of its own.
class TListBox : public QWidget {
    Q_OBJECT

public:
    TListBox(const Catalogue& items, int itemHeight, QWidget* parent);

    int count() const { return int(items_.size()); }
    // The item's text; an empty text outside the list.
    QString item(int index) const;
    int itemHeight() const { return itemHeight_; }

private:
    const Catalogue& items_;
    int itemHeight_;
};

}  // namespace quimbel
