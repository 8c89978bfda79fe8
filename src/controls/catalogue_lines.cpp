// The hidden list's lines: the built-in catalogue shown where it lies, without a copy per line.
#include "controls/catalogue_lines.h"

#include <QSize>

namespace quimbel {

CatalogueLines::CatalogueLines(const Catalogue& lines, int rowHeight, QObject* parent)
    : QAbstractListModel(parent), lines_(lines), rowHeight_(rowHeight)
{
}

int CatalogueLines::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant CatalogueLines::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string& line = lines_[std::size_t(index.row())];
        return QString::fromLatin1(line.data(), qsizetype(line.size()));
    }
    case Qt::SizeHintRole: return QSize(0, rowHeight_);
    default: return {};
    }
}

}  // namespace quimbel
