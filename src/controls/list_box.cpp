// A list box whose item view is made the first time it is shown.
#include "controls/list_box.h"

#include <QListView>
#include <QVBoxLayout>

#include "controls/catalogue_lines.h"

namespace quimbel {

TListBox::TListBox(const Catalogue& items, int itemHeight, QWidget* parent)
    : QWidget(parent), items_(items), itemHeight_(itemHeight)
{
}

QString TListBox::item(int index) const
{
    const std::string_view line = lineAt(items_, index);
    return QString::fromLatin1(line.data(), qsizetype(line.size()));
}

void TListBox::showEvent(QShowEvent* event)
{
    if (!view_) {
        view_ = new QListView(this);
        // With uniform sizes the first row's height serves for all of them.
        view_->setUniformItemSizes(true);
        view_->setModel(new CatalogueLines(items_, itemHeight_, view_));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
    }
    QWidget::showEvent(event);
}

}  // namespace quimbel
