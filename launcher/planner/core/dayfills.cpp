/*
 * Works out, from day-file lines, the runs of lines that share a key text, the year, month and day
 * tree built from those runs, and the entries of one day. dayIndex scans the lines once, and
 * updateIndex redoes only the runs next to a change. dateTree and dayList read the runs' days, so
 * a day's lines are found without decoding each line's key. A run whose key text names no day
 * keeps an invalid day, which the tree and the list both skip.
 */
#include "launcher/planner/core/dayfills.h"

#include "launcher/planner/core/daykey.h"
#include "launcher/planner/core/plannerdates.h"
#include "platform/core/apperror.h"

#include <algorithm>
#include <cstring>

namespace dayfills {
namespace {
// The whole line is the key text when the line has no "#".
QByteArrayView keyTextOf(QByteArrayView line)
{
    const qsizetype hash = line.indexOf('#');
    return hash < 0 ? line : line.first(hash);
}

// Column and row of an entry line: the character after the first "#" and the text
// between the second and the third "#".
bool cellOf(QByteArrayView line, int columns, int rows, Activity &a)
{
    const qsizetype h1 = line.indexOf('#');
    const qsizetype h2 = h1 < 0 ? -1 : line.indexOf('#', h1 + 1);
    const qsizetype h3 = h2 < 0 ? -1 : line.indexOf('#', h2 + 1);
    // The column must be exactly one character. For example, "1489960960#3#07#Lunch" gives column
    // 3 and row 7, while a line with "#12#07#" is refused.
    if (h3 < 0 || h2 != h1 + 2)
        return false;
    bool okColumn = false;
    bool okRow = false;
    a.column = line.sliced(h1 + 1, 1).toInt(&okColumn);
    a.row = line.sliced(h2 + 1, h3 - h2 - 1).toInt(&okRow);
    // Both limits exclude the top value: with columns 8, column 7 is the last one accepted.
    return okColumn && okRow && a.column >= 1 && a.column < columns && a.row >= 1 && a.row < rows;
}
}  // namespace

DayIndex dayIndex(const LineViews &lines)
{
    DayIndex index;
    QByteArrayView key;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        // Most lines carry the key text of the line before: the lines of a day follow
        // each other.
        const qsizetype k = key.size();
        // Fast check: a key text holds no "#", so equal bytes up to its length followed by "#"
        // mean the same key text, without searching the line. The i > 0 guard makes the first line
        // always open a run, since the key starts empty.
        if (i > 0 && line.size() > k && line[k] == '#'
            && std::memcmp(line.data(), key.data(), size_t(k)) == 0)
            continue;
        const QByteArrayView next = keyTextOf(line);
        // The slower check catches lines the fast one misses, such as a line with no "#".
        if (i > 0 && next == key)
            continue;
        if (!index.runs.isEmpty())
            index.runs.last().end = i;
        key = next;
        DayRun run{i, i, {}};
        // The run's day stays invalid when its key text does not decode, and only the first such
        // message is kept.
        try {
            run.day = daykey::decode(daykey::parse(key));
        } catch (const AppError &e) {
            if (index.problem.isEmpty())
                index.problem = e.message();
        }
        index.runs.append(run);
    }
    if (!index.runs.isEmpty())
        index.runs.last().end = lines.size();
    return index;
}

void updateIndex(DayIndex &index, const LineViews &lines, qsizetype from, qsizetype removed,
                 qsizetype added)
{
    QList<DayRun> &runs = index.runs;
    const auto holding = [&runs](qsizetype line) {
        return std::upper_bound(runs.cbegin(), runs.cend(), line,
                                [](qsizetype l, const DayRun &r) { return l < r.end; })
            - runs.cbegin();
    };
    // From the run before the change to the run after it: the runs outside keep their
    // key texts, so they stay runs of their own and no problem comes or goes.
    const qsizetype first = holding(std::max<qsizetype>(from - 1, 0));
    const qsizetype last = std::min(holding(from + removed), runs.size() - 1);
    const qsizetype start = first < runs.size() ? runs[first].first : 0;
    const qsizetype delta = added - removed;
    // With no runs, the window is just the changed lines, moved by delta.
    const qsizetype end = (last >= first && last >= 0 ? runs[last].end : start + removed) + delta;
    DayIndex window = dayIndex(lines.sliced(start, end - start));
    for (DayRun &r : window.runs) {
        r.first += start;
        r.end += start;
    }
    QList<DayRun> updated = runs.first(std::min(first, runs.size()));
    updated += window.runs;
    // Runs after the window keep their day and move by the lines gained or lost. Starting at first
    // also covers last being -1 when there were no runs.
    for (qsizetype i = std::max(last + 1, first); i < runs.size(); ++i)
        updated.append({runs[i].first + delta, runs[i].end + delta, runs[i].day});
    runs = std::move(updated);
}

DateTree dateTree(const DayIndex &index)
{
    DateTree tree;
    tree.problem = index.problem;
    const plannerdates::Formatter format;
    QString year;
    QString month;
    QDate previous;
    int yearNode = -1;
    int monthNode = -1;
    // add puts node n among its parent's children, or among the years when parent is -1, and row
    // is its place there. The siblings list is appended to before the node itself, using the index
    // n the node is about to get.
    const auto add = [&tree](DateNode::Level level, const QString &text, QDate day, int parent) {
        const int n = int(tree.nodes.size());
        QList<int> &siblings = parent < 0 ? tree.years : tree.nodes[parent].children;
        const int row = int(siblings.size());
        siblings.append(n);
        tree.nodes.append({level, text, day, parent, row, {}});
        return n;
    };
    for (const DayRun &run : index.runs) {
        const QDate day = run.day;
        // Runs with no day are skipped, and so is a run whose day equals the one before, as when
        // two different key texts decode to the same day.
        if (!day.isValid() || day == previous)
            continue;
        // The texts only change when the year or the month does.
        const bool otherYear = !previous.isValid() || day.year() != previous.year();
        const bool otherMonth = otherYear || day.month() != previous.month();
        const QString y = otherYear ? format.yearText(day) : year;
        const bool newYear = y != year;
        if (newYear)
            yearNode = add(DateNode::Year, y, {}, -1);
        const QString m = otherMonth ? format.monthName(day) : month;
        // A new year node always gets a new month node, even when the month name is the one
        // before.
        if (newYear || m != month)
            monthNode = add(DateNode::Month, m, {}, yearNode);
        add(DateNode::Day, QString(), day, monthNode);
        year = y;
        month = m;
        previous = day;
    }
    return tree;
}

DateTree dateTree(const LineViews &lines)
{
    return dateTree(dayIndex(lines));
}

DayList dayList(const LineViews &lines, const DayIndex &index, const QString &dateText, int columns,
                int rows)
{
    DayList list;
    list.problem = index.problem;
    // Only the day whose short date is the text exactly can match; lines are then told
    // by their day alone, without writing each one's date.
    const plannerdates::Formatter format;
    QDate wanted;
    try {
        // A text that does not parse leaves wanted invalid, so the list comes back empty apart
        // from the index's problem.
        wanted = format.parseShortDate(dateText);
    } catch (const AppError &) {
    }
    if (!wanted.isValid() || format.shortDate(wanted) != dateText)
        return list;
    // Every run of that day is read, so a day split into several runs still lists all its entries,
    // in line order.
    for (const DayRun &run : index.runs) {
        if (run.day != wanted)
            continue;
        for (qsizetype i = run.first; i < run.end; ++i) {
            Activity a;
            // Lines whose column or row does not fit are skipped silently and, unlike bad key
            // texts, record no problem.
            if (!cellOf(lines[i], columns, rows, a))
                continue;
            a.text = entryline::entryText(lines[i]);
            a.done = entryline::isDone(lines[i]);
            list.activities.append(a);
        }
    }
    return list;
}

DayList dayList(const LineViews &lines, const QString &dateText, int columns, int rows)
{
    return dayList(lines, dayIndex(lines), dateText, columns, rows);
}

}  // namespace dayfills
