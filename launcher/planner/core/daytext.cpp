/*
 * Holds a day file's lines as views over buffers it owns, with the order and exactness found when
 * they were split. It builds the day index on first use, and the date tree on first use from that
 * index.
 */
#include "launcher/planner/core/daytext.h"

#include "launcher/planner/core/dayfile.h"

DayText::DayText(QByteArray bytes) : buffers_{std::move(bytes)}
{
    // Views point into the bytes, which are only ever read from here on.
    const QByteArray &b = buffers_.constFirst();
    lines_ = entryline::splitViews(QByteArrayView(b.constData(), b.size()), &exact_);
    inOrder_ = dayfile::isSorted(lines_);
}

DayText::DayText(QList<QByteArray> buffers, entryline::LineViews lines,
                 std::optional<dayfills::DayIndex> index,
                 std::shared_ptr<const dayfills::DateTree> tree)
    : buffers_(std::move(buffers)),
      lines_(std::move(lines)),
      index_(std::move(index)),
      tree_(std::move(tree))
{
}

const dayfills::DayIndex &DayText::index()
{
    if (!index_)
        index_ = dayfills::dayIndex(lines_);
    return *index_;
}

// The tree is built from index(), which is worked out first when it is missing.
std::shared_ptr<const dayfills::DateTree> DayText::dateTree()
{
    if (!tree_)
        tree_ = std::make_shared<const dayfills::DateTree>(dayfills::dateTree(index()));
    return tree_;
}
