#include "notes/core/rtfparser.h"

#include <QTextBlock>
#include <QTextTable>

#include <algorithm>

namespace rtfread {

void RtfParser::tableWord(Op op, int p)
{
    switch (op) {
    case Op::InTable: st().para.inTable = true; break;
    case Op::RowDefaults:
        rowDef_ = {};
        nextMerge_ = 0;
        break;
    case Op::CellX:
        if (int(rowDef_.right.size()) < kMaxColumns) {
            rowDef_.right.push_back(std::clamp(p, -100000, 100000));
            rowDef_.merge.push_back(nextMerge_);
        }
        nextMerge_ = 0;
        break;
    case Op::MergeFirst: nextMerge_ = 'f'; break;
    case Op::Merged: nextMerge_ = 'm'; break;
    case Op::VMergeFirst: nextMerge_ = 'F'; break;
    case Op::VMerged: nextMerge_ = 'M'; break;
    case Op::Cell: endCell(); break;
    case Op::Row: endRow(); break;
    case Op::NestCell: appendChar(u'\t'); break;
    case Op::NestRow: paragraph(); break;
    default: break;
    }
}

void RtfParser::placeCursor()
{
    const bool in = st().para.inTable && st().ch.footnote == 0;
    if (in) {
        if (!rowOpen_) {
            openRow();
        } else if (cellPending_) {
            cellPending_ = false;
            if (cell_ >= table_->columns()) {
                if (table_->columns() < kMaxColumns)
                    table_->appendColumns(1);
                else
                    cell_ = table_->columns() - 1;
            }
            flushRun();
            cursor_ = table_->cellAt(row_, cell_).firstCursorPosition();
            applied_.reset();
        }
    } else if (table_) {
        leaveTable();
    }
}

void RtfParser::openRow()
{
    flushRun();
    const int cols = std::clamp(int(rowDef_.right.size()), 1, kMaxColumns);
    if (!table_) {
        // The table takes the place of the empty paragraph the last \par began.
        if (cursor_.block().length() == 1 && cursor_.block().previous().isValid())
            cursor_.deletePreviousChar();
        QTextTableFormat f;
        f.setBorder(1);
        f.setCellPadding(2);
        f.setCellSpacing(0);
        f.setBorderCollapse(true);
        QList<QTextLength> widths;
        int left = 0;
        for (int right : rowDef_.right) {
            widths.append(QTextLength(QTextLength::FixedLength, px(std::max(right - left, 15))));
            left = right;
        }
        f.setColumnWidthConstraints(widths);
        table_ = cursor_.insertTable(1, cols, f);
        row_ = 0;
        vmergeStart_.assign(size_t(kMaxColumns), -1);
    } else {
        table_->appendRows(1);
        row_ = table_->rows() - 1;
        if (table_->columns() < cols)
            table_->appendColumns(cols - table_->columns());
    }
    rowMerge_ = rowDef_.merge;
    rowOpen_ = true;
    cellPending_ = false;
    cell_ = 0;
    cursor_ = table_->cellAt(row_, 0).firstCursorPosition();
    applied_.reset();
}

void RtfParser::endCell()
{
    if (!st().para.inTable) {
        appendChar(u'\t');  // a cell outside any table reads as tab-separated text
        return;
    }
    placeCursor();
    flushRun();
    applyParagraph();
    ++cell_;
    cellPending_ = true;
}

void RtfParser::endRow()
{
    if (!rowOpen_) {
        if (!st().para.inTable)
            paragraph();
        return;
    }
    flushRun();
    applyParagraph();
    // Merged cells: horizontally along the row, vertically down the columns.
    const int cols = table_->columns();
    for (int c = 0; c < int(rowMerge_.size()) && c < cols; ++c) {
        if (rowMerge_[size_t(c)] == 'f') {
            int span = 1;
            while (c + span < int(rowMerge_.size()) && c + span < cols
                   && rowMerge_[size_t(c + span)] == 'm')
                ++span;
            if (span > 1)
                table_->mergeCells(row_, c, 1, span);
        }
    }
    for (int c = 0; c < int(rowMerge_.size()) && c < cols; ++c) {
        const char m = rowMerge_[size_t(c)];
        if (m == 'F')
            vmergeStart_[size_t(c)] = row_;
        else if (m == 'M' && vmergeStart_[size_t(c)] >= 0)
            table_->mergeCells(vmergeStart_[size_t(c)], c, row_ - vmergeStart_[size_t(c)] + 1, 1);
        else
            vmergeStart_[size_t(c)] = -1;
    }
    rowOpen_ = false;
    cellPending_ = false;
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    applied_.reset();
}

void RtfParser::leaveTable()
{
    if (rowOpen_)
        endRow();
    table_ = nullptr;
}

}  // namespace rtfread
