// A list box whose item view is made the first time it is shown, so a hidden one costs no view.
#pragma once

#include <QString>
#include <QWidget>

#include "puzzle_logic/catalogue_lines.h"

class QListView;

namespace quimbel {

// Its items are lines held elsewhere, read where they lie. Until it is shown
// it is a plain widget: Qt's item views, models and their pages stay unloaded.
class TListBox : public QWidget {
    Q_OBJECT

public:
    TListBox(const Catalogue& items, int itemHeight, QWidget* parent);

    int count() const { return int(items_.size()); }
    // The item's text; an empty text outside the list.
    QString item(int index) const;
    int itemHeight() const { return itemHeight_; }
    // The view of the items, made on first show; null before.
    QListView* view() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Catalogue& items_;
    int itemHeight_;
    QListView* view_ = nullptr;
};

}  // namespace quimbel
