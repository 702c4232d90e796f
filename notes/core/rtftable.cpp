/*
 * Builds a QTextTable from RTF row definitions and the \cell and \row words. tableWord collects
 * each cell's edge, merge, borders and shading into rowDef_. placeCursor opens a row when none is
 * open, creating the table on the first row, or moves into the next cell after a \cell. The column
 * edges of all rows are kept in edges_, and mapRowCells turns each cell of the open row into a
 * first column and a span. endRow applies borders, shading and merges, then moves the cursor past
 * the table. Content outside a table, or in a footnote, ends the table through leaveTable.
 */
#include "notes/core/rtfparser.h"

#include <QTextBlock>
#include <QTextTable>

#include <algorithm>

namespace rtfread {

namespace {

// Each width is the distance from the previous edge, starting at 0, and at least 15 twips (one
// pixel). For example, edges 1440 and 2880 give two columns of 96 px each.
QList<QTextLength> columnWidths(const std::vector<int> &edges)
{
    QList<QTextLength> widths;
    int left = 0;
    for (int right : edges) {
        widths.append(QTextLength(QTextLength::FixedLength, px(std::max(right - left, 15))));
        left = right;
    }
    return widths;
}

// The cell format's properties of each side a row definition can draw a line on.
struct BorderSide {
    // The bit of CellDef::borders that this side answers to.
    int bit;
    QTextFormat::Property width, style, brush;
};
constexpr BorderSide kSides[] = {
    {1, QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
     QTextFormat::TableCellTopBorderBrush},
    {2, QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
     QTextFormat::TableCellLeftBorderBrush},
    {4, QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
     QTextFormat::TableCellBottomBorderBrush},
    {8, QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
     QTextFormat::TableCellRightBorderBrush},
};

}  // namespace

void RtfParser::tableWord(const WordInfo &info, int p)
{
    switch (info.op) {
    case Op::InTable: st().para.inTable = true; break;
    case Op::RowDefaults:
        rowDef_ = {};
        nextCell_ = {};
        borderSide_ = 0;
        break;
    case Op::CellX:
        // Cells past kMaxColumns are not stored, but the pending cell's settings are still reset
        // below.
        if (int(rowDef_.cells.size()) < kMaxColumns) {
            // The edge is clamped to ±100000 twips so that differences between edges stay small.
            nextCell_.right = std::clamp(p, -100000, 100000);
            rowDef_.cells.push_back(nextCell_);
        }
        nextCell_ = {};
        borderSide_ = 0;
        break;
    case Op::MergeFirst: nextCell_.merge = 'f'; break;
    case Op::Merged: nextCell_.merge = 'm'; break;
    case Op::VMergeFirst: nextCell_.merge = 'F'; break;
    case Op::VMerged: nextCell_.merge = 'M'; break;
    case Op::CellBorder:
        // info.ch is used as the side's bit in CellDef::borders, so a following BorderNone clears
        // only the side just named.
        borderSide_ = info.ch;
        nextCell_.borders |= borderSide_;
        break;
    case Op::BorderNone: nextCell_.borders &= ~borderSide_; break;
    case Op::CellShade: nextCell_.shade = std::max(p, 0); break;
    case Op::Cell: endCell(); break;
    case Op::Row: endRow(); break;
    // Nested tables are flattened: a nested cell end becomes a tab and a nested row end becomes a
    // paragraph.
    case Op::NestCell: appendChar(u'\t'); break;
    case Op::NestRow: paragraph(); break;
    default: break;
    }
}

void RtfParser::placeCursor()
{
    // Footnote text never goes into a table cell, even when its paragraph is marked as in a table.
    const bool in = st().para.inTable && st().ch.footnote == 0;
    if (in) {
        if (!rowOpen_) {
            openRow();
        } else if (cellPending_) {
            cellPending_ = false;
            int column = columnOf(cell_);
            if (column >= table_->columns()) {
                if (table_->columns() < kMaxColumns)
                    table_->appendColumns(1);
                column = table_->columns() - 1;
            }
            // Text still in the run belongs to the previous cell, so it is inserted before the
            // cursor moves.
            flushRun();
            cursor_ = table_->cellAt(row_, column).firstCursorPosition();
            // The new cell's block has its own paragraph format, so the remembered applied format
            // no longer holds.
            applied_.reset();
        }
    } else if (table_) {
        leaveTable();
    }
}

void RtfParser::openRow()
{
    flushRun();
    // rowDef_ is not cleared here, so a row with no new definition repeats the last one.
    rowCells_ = rowDef_.cells;
    // Edges that do not grow left to right are a damaged row: each cell is one twip wide.
    for (size_t i = 1; i < rowCells_.size(); ++i)
        rowCells_[i].right = std::max(rowCells_[i].right, rowCells_[i - 1].right + 1);
    // At least one column is used, even for a row with no \cellx.
    const int cols = std::clamp(int(rowCells_.size()), 1, kMaxColumns);
    if (!table_) {
        // The table takes the place of the empty paragraph the last \par began.
        if (cursor_.block().length() == 1 && cursor_.block().previous().isValid())
            cursor_.deletePreviousChar();
        edges_.clear();
        for (const CellDef &c : rowCells_)
            edges_.push_back(c.right);
        QTextTableFormat f;
        f.setBorder(1);
        f.setCellPadding(2);
        f.setCellSpacing(0);
        f.setBorderCollapse(true);
        f.setColumnWidthConstraints(columnWidths(edges_));
        table_ = cursor_.insertTable(1, cols, f);
        row_ = 0;
        // Indexed by column, this is sized for the most columns a table can have, and no vertical
        // merge is open yet.
        vmergeStart_.assign(size_t(kMaxColumns), -1);
    } else {
        table_->appendRows(1);
        row_ = table_->rows() - 1;
        // New edges may insert columns, so this must run before the row's cells are mapped to
        // columns.
        addColumnEdges();
        if (table_->columns() < cols)
            table_->appendColumns(cols - table_->columns());
    }
    mapRowCells();
    rowOpen_ = true;
    cellPending_ = false;
    cell_ = 0;
    cursor_ = table_->cellAt(row_, columnOf(0)).firstCursorPosition();
    applied_.reset();
}

// A row whose cells end where no column of the rows before ends splits those columns:
// the cells above that spanned the place now span both parts.
void RtfParser::addColumnEdges()
{
    bool changed = false;
    for (const CellDef &c : rowCells_) {
        const auto at = std::lower_bound(edges_.begin(), edges_.end(), c.right);
        // An edge already present needs nothing. Once the limit is reached, or the table's columns
        // no longer match edges_ after columns were appended without edges, no more edges are
        // added.
        if ((at != edges_.end() && *at == c.right) || int(edges_.size()) >= kMaxColumns
            || table_->columns() != int(edges_.size()))
            continue;
        const int column = int(at - edges_.begin());
        edges_.insert(at, c.right);
        changed = true;
        // An edge past all others adds a column at the right, and earlier rows simply gain an
        // empty cell there.
        if (column == table_->columns()) {
            table_->appendColumns(1);
            continue;
        }
        table_->insertColumns(column, 1);
        // For example, with edges 1000 and 3000, a new edge 2000 inserts column 1. In each earlier
        // row the old cell, now at column 2, is merged with the new column 1, provided it starts
        // there and spans one row.
        for (int r = 0; r < row_; ++r) {
            const QTextTableCell right = table_->cellAt(r, column + 1);
            if (table_->cellAt(r, column).column() == right.column())
                continue;  // a cell spanning the place already spans the new column
            if (right.rowSpan() == 1 && right.column() == column + 1)
                table_->mergeCells(r, column, 1, 1 + right.columnSpan());
        }
    }
    // Widths are recomputed once, after all of the row's new edges.
    if (changed) {
        QTextTableFormat f = table_->format();
        f.setColumnWidthConstraints(columnWidths(edges_));
        table_->setFormat(f);
    }
}

// Where each cell of the open row begins among the table's columns, and its span.
void RtfParser::mapRowCells()
{
    rowColumn_.clear();
    rowSpan_.clear();
    if (int(edges_.size()) != table_->columns())
        return;  // columns were added past the edges: cells go one to a column
    int next = 0;
    for (const CellDef &c : rowCells_) {
        // A cell ends at the first edge not less than its right. For example, edges 1000, 2000 and
        // 3000 with cells ending at 1000 and 3000 give columns 0 and 1, with spans 1 and 2.
        const int last = int(std::lower_bound(edges_.begin(), edges_.end(), c.right)
                             - edges_.begin());
        // Cells past the last column are clamped into it, and a cell whose edge lies left of next
        // still takes one column.
        const int first = std::min(next, table_->columns() - 1);
        const int end = std::clamp(last, first, table_->columns() - 1);
        rowColumn_.push_back(first);
        rowSpan_.push_back(end - first + 1);
        next = end + 1;
    }
}

int RtfParser::columnOf(int cell) const
{
    // Without a map, cell k sits in column k. Cells beyond the map follow the last mapped cell one
    // column each: with columns {0,1} and spans {1,2}, cell 3 goes to column 4.
    if (rowColumn_.empty())
        return cell;
    if (cell < int(rowColumn_.size()))
        return rowColumn_[size_t(cell)];
    return rowColumn_.back() + rowSpan_.back() + (cell - int(rowColumn_.size()));
}

void RtfParser::endCell()
{
    if (!st().para.inTable) {
        appendChar(u'\t');  // a cell outside any table reads as tab-separated text
        return;
    }
    // placeCursor runs first, so a \cell with no text before it still opens the row or steps into
    // the pending cell.
    placeCursor();
    flushRun();
    applyParagraph();
    ++cell_;
    // The move to the next cell waits for the next content, so a \cell just before \row never
    // reaches past the last cell.
    cellPending_ = true;
}

void RtfParser::endRow()
{
    // Without an open row, \row ends a paragraph unless the text is marked as in a table.
    if (!rowOpen_) {
        if (!st().para.inTable)
            paragraph();
        return;
    }
    flushRun();
    applyParagraph();
    formatRowCells();
    // Merged cells: wide cells and merges along the row, then merges down the columns.
    const int cols = table_->columns();
    const int cells = int(rowCells_.size());
    auto spanOf = [this](int k) { return k < int(rowSpan_.size()) ? rowSpan_[size_t(k)] : 1; };
    for (int k = 0; k < cells; ++k) {
        const int column = columnOf(k);
        if (column >= cols)
            break;
        int span = spanOf(k);
        // A first-of-merge cell takes in the spans of the merged cells right after it. For
        // example, spans 1, 1 and 2 marked f, m, m give one cell spanning 4 columns.
        if (rowCells_[size_t(k)].merge == 'f') {
            while (k + 1 < cells && rowCells_[size_t(k + 1)].merge == 'm')
                span += spanOf(++k);
        }
        span = std::min(span, cols - column);
        if (span > 1)
            table_->mergeCells(row_, column, 1, span);
    }
    for (int k = 0; k < cells; ++k) {
        const int column = columnOf(k);
        if (column >= cols)
            break;
        const char m = rowCells_[size_t(k)].merge;
        // For each column this holds the row where a vertical merge began, or -1. 'F' opens a
        // merge, 'M' merges down to this row, and any other cell closes it.
        int &start = vmergeStart_[size_t(column)];
        if (m == 'F')
            start = row_;
        else if (m == 'M' && start >= 0)
            table_->mergeCells(start, column, row_ - start + 1, std::min(spanOf(k), cols - column));
        else
            start = -1;
    }
    rowOpen_ = false;
    cellPending_ = false;
    // The cursor moves to the block after the table, and the next row of the same table is still
    // appended to table_ by openRow.
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    applied_.reset();
}

// The lines and background each cell of the row definition asks for.
void RtfParser::formatRowCells()
{
    for (int k = 0; k < int(rowCells_.size()); ++k) {
        const CellDef &def = rowCells_[size_t(k)];
        const int column = columnOf(k);
        // Cells with no borders and no shading keep the table's own format.
        if (column >= table_->columns() || (def.borders == 0 && def.shade == 0))
            continue;
        QTextTableCell cell = table_->cellAt(row_, column);
        QTextTableCellFormat f = cell.format().toTableCellFormat();
        for (const BorderSide &side : kSides) {
            if (def.borders & side.bit) {
                // Each side named gets a solid black line of width 1.
                f.setProperty(side.width, 1.0);
                f.setProperty(side.style, QTextFrameFormat::BorderStyle_Solid);
                f.setProperty(side.brush, QBrush(Qt::black));
            }
        }
        // The background is set only for a nonzero index whose colour is valid.
        if (const QColor c = color(def.shade); def.shade > 0 && c.isValid())
            f.setBackground(c);
        cell.setFormat(f);
    }
}

void RtfParser::leaveTable()
{
    // The open row is closed first so its merges and formats are applied; with table_ reset, the
    // next row makes a new table.
    if (rowOpen_)
        endRow();
    table_ = nullptr;
}

}  // namespace rtfread
