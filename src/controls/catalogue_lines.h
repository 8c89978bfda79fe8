// The hidden list's lines: the built-in catalogue shown where it lies, without a copy per line.
#pragma once

#include <QAbstractListModel>

#include "puzzles/catalogue.h"

namespace quimbel {

// One row per catalogue line, each row rowHeight pixels high; the text is made
// from the line only when a row is asked for.
class CatalogueLines : public QAbstractListModel {
public:
    CatalogueLines(const Catalogue& lines, int rowHeight, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const Catalogue& lines_;
    int rowHeight_;
};

}  // namespace quimbel
