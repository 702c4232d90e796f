/*
 * Holds one day file's lines sorted by entryline::less, so keys can be found by binary search.
 * reload and setLines both sort first; merge and toggleDone change or add one line and then
 * restore the order locally with keepInOrder, and write hands the lines to the day file whole.
 */
#include "launcher/planner/entrystore.h"

#include "launcher/planner/dayfile.h"
#include "launcher/planner/entryline.h"

#include <algorithm>

void EntryStore::reload(const QString &path)
{
    setLines(dayfile::readSortedLines(path));
}

void EntryStore::setLines(QList<QByteArray> lines)
{
    dayfile::sortLines(lines);
    lines_ = std::move(lines);
}

qsizetype EntryStore::lowerBound(QByteArrayView key) const
{
    // Sorted lines have sorted keys: a key is a prefix of its line ending at a "#".
    const auto it = std::lower_bound(lines_.cbegin(), lines_.cend(), key,
                                     [](const QByteArray &line, QByteArrayView k) {
                                         // The comparator weighs the line's key against k, so the
                                         // result is the first line whose key is not below k, with
                                         // letters folded.
                                         return entryline::compareFolded(entryline::keyOf(line), k) < 0;
                                     });
    return it - lines_.cbegin();
}

qsizetype EntryStore::find(QByteArrayView key) const
{
    const qsizetype i = lowerBound(key);
    // Keys that differ only in letter case count as a match; when two lines share a key, the first
    // one is found.
    if (i < lines_.size() && entryline::compareFolded(entryline::keyOf(lines_[i]), key) == 0)
        return i;
    return -1;
}

QString EntryStore::entryText(qsizetype index) const
{
    return entryline::entryText(lines_[index]);
}

void EntryStore::merge(const QByteArray &key, const QString &cellText)
{
    const qsizetype i = find(key);
    if (i >= 0) {
        if (cellText.isEmpty()) {
            lines_.removeAt(i);
        } else if (entryText(i) != cellText) {
            // A changed text makes a fresh line for the key, and that line may sort differently
            // from the old one.
            lines_[i] = entryline::make(key, cellText);
            keepInOrder(i);
        }
    } else if (!cellText.isEmpty()) {
        lines_.insert(lowerBound(key), entryline::make(key, cellText));
    }
}

bool EntryStore::toggleDone(QByteArrayView key)
{
    const qsizetype i = find(key);
    if (i < 0)
        return false;
    QByteArray &line = lines_[i];
    // Setting the mark appends a '#', and removing it chops the line's last byte.
    if (entryline::isDone(line))
        line.chop(1);
    else
        line += '#';
    keepInOrder(i);
    return true;
}

void EntryStore::keepInOrder(qsizetype index)
{
    // Only a hand-made second line with the same key can end up on the wrong side.
    const bool before = index > 0 && entryline::less(lines_[index], lines_[index - 1]);
    const bool after = index + 1 < lines_.size() && entryline::less(lines_[index + 1], lines_[index]);
    if (!before && !after)
        return;
    QByteArray line = lines_.takeAt(index);
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), line,
                                     [](const QByteArray &a, const QByteArray &b) {
                                         return entryline::less(a, b);
                                     });
    lines_.insert(at, std::move(line));
}

void EntryStore::write(const QString &path) const
{
    dayfile::write(path, lines_);
}
