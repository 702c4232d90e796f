#pragma once
// The lines of one day file as last read or written: the file's bytes and one view per
// line, so that years of days take little more room than the file. What the tree and
// the list need of the lines is worked out on first use and kept with them.
#include "launcher/planner/core/dayfills.h"
#include "launcher/planner/core/entryline.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>

class DayText {
public:
    // The lines of a file's bytes, in file order.
    explicit DayText(QByteArray bytes);
    // Lines already in the day file's order and written as CR LF lines, over the buffers
    // that hold their bytes, with what is known of them already.
    DayText(QList<QByteArray> buffers, entryline::LineViews lines,
            std::optional<dayfills::DayIndex> index,
            std::shared_ptr<const dayfills::DateTree> tree);

    const entryline::LineViews &lines() const { return lines_; }
    const QList<QByteArray> &buffers() const { return buffers_; }
    // The lines are in the day file's order.
    bool inOrder() const { return inOrder_; }
    // Writing the lines back, in this order, gives the bytes they were read from.
    bool exact() const { return exact_; }

    const dayfills::DayIndex &index();
    std::shared_ptr<const dayfills::DateTree> dateTree();
    // The date tree when it was worked out already.
    std::shared_ptr<const dayfills::DateTree> knownDateTree() const { return tree_; }

private:
    QList<QByteArray> buffers_;
    entryline::LineViews lines_;
    bool inOrder_ = true;
    bool exact_ = true;
    std::optional<dayfills::DayIndex> index_;
    std::shared_ptr<const dayfills::DateTree> tree_;
};
