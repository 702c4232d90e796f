#include "launcher/planner/core/entrystore.h"

#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/entryline.h"

#include <algorithm>

void EntryStore::reload(const QString &path)
{
    std::shared_ptr<DayText> text = file_.read(path);
    base_.reset();
    index_.reset();
    tree_.reset();
    if (!text) {
        buffers_.clear();
        lines_.clear();
        index_ = dayfills::DayIndex();
        return;
    }
    buffers_ = text->buffers();
    lines_ = text->lines();
    if (!text->inOrder()) {
        dayfile::sortLines(lines_);
        return;
    }
    // The fills need the same of the file's lines; worked out once for both.
    index_ = text->index();
    tree_ = text->knownDateTree();
    if (text->exact()) {
        base_ = text;
        basePath_ = path;
    }
}

void EntryStore::setLines(QList<QByteArray> lines)
{
    dayfile::sortLines(lines);
    buffers_.clear();
    lines_.clear();
    for (const QByteArray &line : std::as_const(lines))
        lines_.append(keep(line));
    index_.reset();
    tree_.reset();
    base_.reset();
}

void EntryStore::aboutToChange()
{
    // The lines are shared with the file's text while they are its lines: letting go of
    // that text spares copying the lines of years of days for a change to one day.
    if (base_) {
        file_.forget(base_.get());
        base_.reset();
    }
}

QByteArrayView EntryStore::keep(const QByteArray &line)
{
    buffers_.append(line + "\r\n");
    return QByteArrayView(buffers_.constLast().constData(), line.size());
}

qsizetype EntryStore::lowerBound(QByteArrayView key) const
{
    // Sorted lines have sorted keys: a key is a prefix of its line ending at a "#".
    const auto it = std::lower_bound(lines_.cbegin(), lines_.cend(), key,
                                     [](QByteArrayView line, QByteArrayView k) {
                                         return entryline::compareFolded(entryline::keyOf(line), k)
                                             < 0;
                                     });
    return it - lines_.cbegin();
}

qsizetype EntryStore::find(QByteArrayView key) const
{
    const qsizetype i = lowerBound(key);
    if (i < lines_.size() && entryline::compareFolded(entryline::keyOf(lines_[i]), key) == 0)
        return i;
    return -1;
}

QString EntryStore::entryText(qsizetype index) const
{
    return entryline::entryText(lines_[index]);
}

void EntryStore::merge(const QList<Cell> &cells)
{
    if (cells.isEmpty())
        return;
    // The lines of one day lie together, as their keys begin with the day key and "#":
    // the day is merged apart and put back in one step, not line by line.
    const QByteArray &first = cells.constFirst().key;
    const QByteArrayView day(first.constData(), first.indexOf('#') + 1);
    const auto begin = std::lower_bound(lines_.cbegin(), lines_.cend(), day,
                                        [](QByteArrayView line, QByteArrayView d) {
                                            return entryline::compareFolded(line, d) < 0;
                                        });
    auto end = begin;
    while (end != lines_.cend() && end->startsWith(day))
        ++end;
    const qsizetype from = begin - lines_.cbegin();
    const qsizetype count = end - begin;
    entryline::LineViews dayLines(begin, end);
    const auto findIn = [&dayLines](QByteArrayView key) -> qsizetype {
        for (qsizetype i = 0; i < dayLines.size(); ++i)
            if (entryline::compareFolded(entryline::keyOf(dayLines[i]), key) == 0)
                return i;
        return -1;
    };
    bool any = false;
    for (const Cell &cell : cells) {
        const qsizetype i = findIn(cell.key);
        if (i >= 0) {
            if (cell.text.isEmpty()) {
                dayLines.removeAt(i);
                any = true;
            } else if (entryline::entryText(dayLines[i]) != cell.text) {
                dayLines[i] = keep(entryline::make(cell.key, cell.text));
                any = true;
            }
        } else if (!cell.text.isEmpty()) {
            dayLines.append(keep(entryline::make(cell.key, cell.text)));
            any = true;
        }
    }
    if (!any)
        return;
    aboutToChange();
    dayfile::sortLines(dayLines);
    // One move of the lines after the day, whatever the number of changes.
    if (dayLines.size() > count)
        lines_.insert(from + count, dayLines.size() - count, QByteArrayView());
    else if (dayLines.size() < count)
        lines_.remove(from + dayLines.size(), count - dayLines.size());
    std::copy(dayLines.cbegin(), dayLines.cend(), lines_.begin() + from);
    if (index_)
        dayfills::updateIndex(*index_, lines_, from, count, dayLines.size());
    // The dates stay the same unless the day came or went.
    if ((count == 0) != dayLines.isEmpty())
        tree_.reset();
}

bool EntryStore::toggleDone(QByteArrayView key)
{
    const qsizetype i = find(key);
    if (i < 0)
        return false;
    QByteArray line = lines_[i].toByteArray();
    if (entryline::isDone(line))
        line.chop(1);
    else
        line += '#';
    aboutToChange();
    lines_[i] = keep(line);
    if (keepInOrder(i)) {
        index_.reset();
        tree_.reset();
    }
    return true;
}

bool EntryStore::keepInOrder(qsizetype index)
{
    // Only a hand-made second line with the same key can end up on the wrong side.
    const bool before = index > 0 && entryline::less(lines_[index], lines_[index - 1]);
    const bool after = index + 1 < lines_.size()
        && entryline::less(lines_[index + 1], lines_[index]);
    if (!before && !after)
        return false;
    const QByteArrayView line = lines_.takeAt(index);
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), line,
                                     [](QByteArrayView a, QByteArrayView b) {
                                         return entryline::less(a, b);
                                     });
    lines_.insert(at, line);
    return true;
}

namespace {
// Whether CR LF follows a line where it lies. Reading the byte after a line is safe: it is
// the next byte of its buffer or the buffer's closing zero.
bool followedByLineEnd(QByteArrayView line)
{
    const char *after = line.data() + line.size();
    return after[0] == '\r' && after[1] == '\n';
}
}  // namespace

QList<QByteArrayView> EntryStore::pieces() const
{
    // Lines that follow each other in their buffer, each with its CR LF, are written as
    // one piece: a store read from a file and changed in a day is written in a few
    // pieces, without copying the rest.
    QList<QByteArrayView> out;
    const char *start = nullptr;
    const char *end = nullptr;
    const auto flush = [&] {
        if (start)
            out.append(QByteArrayView(start, end - start));
        start = end = nullptr;
    };
    for (const QByteArrayView line : lines_) {
        if (!followedByLineEnd(line)) {
            flush();
            out.append(line);
            out.append(QByteArrayView("\r\n", 2));
            continue;
        }
        if (line.data() != end) {
            flush();
            start = line.data();
        }
        end = line.data() + line.size() + 2;
    }
    flush();
    return out;
}

void EntryStore::write(const QString &path)
{
    if (base_ && basePath_ == path && file_.holds(path, base_.get()))
        return;  // the same bytes again
    dayfile::write(path, pieces());
    base_ = std::make_shared<DayText>(buffers_, lines_, index_, tree_);
    basePath_ = path;
    file_.wrote(path, base_);
}
