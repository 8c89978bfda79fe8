// The board as assistive tools see it: a table "Spielfeld" of N x N cells.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace quimbel {

class BoardAnnouncer;

// The table over the board's widget. Its cells live as long as the deal:
// a new puzzle, or a new size, makes new ones.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(QWidget* board);
    ~BoardAccessible() override;

    // For the widget that carries the board's announcer; none for any other.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    BoardAnnouncer* announcer() const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // Cells of an earlier deal go, even where no tool heard of the new one.
    void dropCellsOfEarlierDeals() const;
    void dropCells() const;

    mutable QHash<int, QAccessible::Id> cells_;  // child index -> registered cell
    mutable int cellsOfDeal_ = 0;
};

}  // namespace quimbel
