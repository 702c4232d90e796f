#pragma once
// What the planner's tree and list show, worked out from day-file lines without any
// widget. A line that is no entry line is left out; the first such problem is kept as
// its message so the window can report it once the other days are shown.
#include "launcher/planner/core/entryline.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dayfills {
using entryline::LineViews;

// Lines [first, end) that share the text before their first "#"; `day` is the day that
// text names, invalid when it names none.
struct DayRun {
    qsizetype first = 0;
    qsizetype end = 0;
    QDate day;
};

// The lines in runs of one key text each, in line order; the first key text that names
// no day is the problem.
struct DayIndex {
    QList<DayRun> runs;
    QString problem;
};

DayIndex dayIndex(const LineViews &lines);
// Brings an index up to date after lines [from, from + removed) were replaced by `added`
// lines of one key text; `lines` are the lines as they are now. Only the runs around the
// change are worked out again.
void updateIndex(DayIndex &index, const LineViews &lines, qsizetype from, qsizetype removed,
                 qsizetype added);

struct DateNode {
    enum Level { Year = 1, Month = 2, Day = 3 };
    Level level;
    QString text;  // of year and month nodes; a day node's text is its short date
    QDate day;
    int parent = -1;  // index of the node one level up; -1 for years
    int row = 0;      // among the children of that node
    QList<int> children;
};

struct DateTree {
    QList<DateNode> nodes;  // in line order
    QList<int> years;
    QString problem;
};

// Lines in file order: a year node when the two-digit year changes, a month node when
// the month name changes or a year node was added, a day node when the date changes.
DateTree dateTree(const DayIndex &index);
DateTree dateTree(const LineViews &lines);

struct Activity {
    QString text;
    int column = 0;  // 1 .. columns - 1
    int row = 0;     // 1 .. rows - 1
    bool done = false;
};

struct DayList {
    QList<Activity> activities;
    QString problem;
};

// The entries of the lines whose date, as a short date, is dateText exactly. Columns and
// rows outside the grid of columns x rows are no entries.
DayList dayList(const LineViews &lines, const DayIndex &index, const QString &dateText, int columns,
                int rows);
DayList dayList(const LineViews &lines, const QString &dateText, int columns, int rows);

}  // namespace dayfills
