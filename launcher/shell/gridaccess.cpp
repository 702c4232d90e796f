/*
 * Gives the planner's QTableWidget an accessible table whose cells are GridCell objects addressed
 * by grid row and column. TitledGrid lists every grid cell as a child, but its table view (cellAt,
 * rowCount, columnCount and the selection) leaves out the title row and column, so its indices are
 * shifted by one. GridCell answers both views: its role and headers come from its grid position,
 * while rowIndex and columnIndex give its table position. Cells are made on first request,
 * registered with QAccessible, cached by grid position and deleted with the TitledGrid.
 */
#include "launcher/shell/gridaccess.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTableWidget>
#include <QWindow>

namespace {
// One cell of the grid, a title or an activity cell, by its place in the grid.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The grid is held through a QPointer, so every query checks for a grid that has already been
    // destroyed.
    GridCell(QTableWidget *grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    // A cell left beyond the grid after rows or columns were removed reports itself invalid.
    bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override
    {
        // Row 0 holds the column titles, including the corner; column 0 below it holds the hours.
        if (row_ == 0)
            return QAccessible::ColumnHeader;
        return column_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QString text(QAccessible::Text t) const override
    {
        const QTableWidgetItem *item = grid_ ? grid_->item(row_, column_) : nullptr;
        // Only the Name text is given, trimmed of surrounding spaces; a grid position without an
        // item gives an empty name.
        return t == QAccessible::Name && item ? item->text().trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QTableWidgetItem *item = grid_ ? grid_->item(row_, column_) : nullptr;
        if (!item)
            return {};
        const QRect r = grid_->visualItemRect(item);
        // visualItemRect is in viewport coordinates, so it is moved by the viewport's screen
        // origin into the global coordinates that accessibility expects.
        return r.translated(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!grid_)
            return s;
        // Titles are read-only and cannot take focus or selection; activity cells are editable,
        // focusable and selectable.
        const bool title = role() != QAccessible::Cell;
        s.readOnly = title;
        s.editable = !title;
        s.focusable = !title;
        s.selectable = !title;
        const bool current = grid_->currentRow() == row_ && grid_->currentColumn() == column_;
        const QWidget *focus = QApplication::focusWidget();
        // Focused only when this is the current cell and keyboard focus is in the grid or one of
        // its children.
        s.focused = current && focus && (focus == grid_ || grid_->isAncestorOf(focus));
        s.selected = isSelected();
        s.invisible = !grid_->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                    : nullptr;
    }

    // As a cell of the table of activity cells: titles have no place in it.
    bool isSelected() const override
    {
        const QTableWidgetItem *item = grid_ ? grid_->item(row_, column_) : nullptr;
        return item && item->isSelected();
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    // Table positions skip the titles: grid cell (1, 1) is table cell (0, 0), and a title cell
    // gets -1 on its title axis.
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<QTableWidget> grid_;
    int row_;
    int column_;
};

class TitledGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TitledGrid(QTableWidget *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~TitledGrid() override
    {
        // Each cached cell was registered with QAccessible, so it is deleted through its id rather
        // than directly.
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableWidget *grid() const { return static_cast<QTableWidget *>(widget()); }

    // Every cell of the grid, row by row: the titles first (the corner's is the hours'),
    // then each hour followed by its activity cells.
    int childCount() const override { return grid()->rowCount() * grid()->columnCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int columns = grid()->columnCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        // With five columns, index 7 is grid row 1, column 2, the second activity cell of the
        // first hour.
        return gridCell(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAccessibleTableCellInterface *cell =
            const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        if (!cell || child->parent() != this)
            return -1;
        // Converts the table position back to a grid position: table (0, 1) in a five-column grid
        // gives (0 + 1) * 5 + 1 + 1 = 7, the same index child() takes.
        return (cell->rowIndex() + 1) * grid()->columnCount() + cell->columnIndex() + 1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Accessibility asks in screen coordinates while itemAt wants viewport coordinates; an
        // empty spot yields no child.
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QTableWidgetItem *item = grid()->itemAt(at);
        return item ? gridCell(item->row(), item->column()) : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }

    // The table of activity cells.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // Table (r, c) maps to grid (r + 1, c + 1), past the titles.
        return gridCell(row + 1, column + 1);
    }
    int columnCount() const override { return grid()->columnCount() - 1; }
    int rowCount() const override { return grid()->rowCount() - 1; }
    QString columnDescription(int column) const override { return title(0, column + 1); }
    QString rowDescription(int row) const override { return title(row + 1, 0); }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        // Selected titles are left out, as they are not cells of the table.
        for (const QTableWidgetItem *item : grid()->selectedItems())
            if (item->row() > 0 && item->column() > 0)
                cells << gridCell(item->row(), item->column());
        return cells;
    }
    // Whole rows and columns are never selected on their own.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // The cell's interface, made once and kept until the grid's goes.
    QAccessibleInterface *gridCell(int row, int column) const
    {
        // Keyed like the child indices, row times column count plus column, so (2, 3) in five
        // columns is 13.
        const int key = row * grid()->columnCount() + column;
        if (const auto known = cells_.constFind(key); known != cells_.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto *cell = new GridCell(grid(), row, column);
        // The cache keeps the registry's id; the interface itself is looked up again on later
        // requests.
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

private:
    QString title(int row, int column) const
    {
        const QTableWidgetItem *item = grid()->item(row, column);
        return item ? item->text().trimmed() : QString();
    }

    mutable QHash<int, QAccessible::Id> cells_;
};

TitledGrid *tableOf(QTableWidget *grid)
{
    // Relies on the grid's interface being the TitledGrid that titledGridAccess made for it.
    return grid ? static_cast<TitledGrid *>(QAccessible::queryAccessibleInterface(grid)) : nullptr;
}

QList<QAccessibleInterface *> GridCell::columnHeaderCells() const
{
    // Titles have no headers of their own; an activity cell's headers are the title atop its
    // column and the hour at the start of its row.
    if (role() != QAccessible::Cell || !grid_)
        return {};
    return {tableOf(grid_)->gridCell(0, column_)};
}

QList<QAccessibleInterface *> GridCell::rowHeaderCells() const
{
    if (role() != QAccessible::Cell || !grid_)
        return {};
    return {tableOf(grid_)->gridCell(row_, 0)};
}
}  // namespace

QAccessibleInterface *titledGridAccess(QTableWidget *grid)
{
    return new TitledGrid(grid);
}
