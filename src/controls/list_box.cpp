// A hidden list box: its items and their height are held, and nothing shows them.
#include "controls/list_box.h"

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

}  // namespace quimbel
