#pragma once
// What the planner's tree and list show, worked out from day-file lines without any
// widget. A line that is no entry line is left out; the first such problem is kept as
// its message so the window can report it once the other days are shown.
#include <QByteArray>
#include <QList>
#include <QString>

namespace dayfills {

struct DateNode {
    enum Level { Year = 1, Month = 2, Day = 3 };
    Level level;
    QString text;
};

struct DateTree {
    QList<DateNode> nodes;  // in order; each node belongs to the last node one level up
    QString problem;
};

// Lines in file order: a year node when the two-digit year changes, a month node when
// the month name changes or a year node was added, a day node when the date changes.
DateTree dateTree(const QList<QByteArray> &lines);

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
DayList dayList(const QList<QByteArray> &lines, const QString &dateText, int columns, int rows);

}  // namespace dayfills
