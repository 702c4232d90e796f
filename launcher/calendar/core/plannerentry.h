#pragma once
// One entry of a day file as the calendar side sees it: the day, the cell (column =
// kind, row = hour slot), the text and the done mark.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

struct PlannerEntry {
    QDate date;
    QByteArray dayKeyText;  // as written in the line, e.g. "1502478336"
    int column = 0;         // 1 Meetings, 2 Tasks, 3 Projects, 4 Phone
    int row = 0;            // 1 (8h-9h) to 12 (19h-20h)
    QString text;
    bool done = false;

    int hour() const { return row + 7; }
    QByteArray key() const;
};

namespace plannerentry {
// The entry of a day-file line; nothing for a line that names no day from 1980 to 2099,
// no column from 1 to 4, no row from 01 to 12, or has no text.
std::optional<PlannerEntry> parse(QByteArrayView line);
// The row of an hour of the day: 8 gives 1, 19 gives 12; 0 outside the planner's hours.
inline int rowOfHour(int hour)
{
    return (hour >= 8 && hour <= 19) ? hour - 7 : 0;
}
}  // namespace plannerentry
