/*
 * Turns one day-file line into a PlannerEntry, checking the key's shape by position, and rebuilds
 * a cell's key from the stored day text, column and row.
 */
#include "launcher/calendar/core/plannerentry.h"

#include "launcher/planner/core/daykey.h"
#include "launcher/planner/core/entryline.h"
#include "platform/core/apperror.h"

QByteArray PlannerEntry::key() const
{
    return entryline::key(dayKeyText, column, row);
}

namespace plannerentry {

std::optional<PlannerEntry> parse(QByteArrayView line)
{
    const qsizetype first = line.indexOf('#');
    // The length test comes before any indexing, so a short line such as "x#1" is refused without
    // reading past its end.
    if (first < 0 || first + 4 >= line.size() || line[first + 2] != '#')
        return std::nullopt;
    const qsizetype keyEnd = entryline::keyLength(line);
    if (keyEnd != first + 6 || line[keyEnd - 1] != '#')
        return std::nullopt;  // the row is two digits
    PlannerEntry e;
    e.column = line[first + 1] - '0';
    const char r0 = line[first + 3];
    const char r1 = line[first + 4];
    if (e.column < 1 || e.column > 4 || r0 < '0' || r0 > '1' || r1 < '0' || r1 > '9')
        return std::nullopt;
    e.row = (r0 - '0') * 10 + (r1 - '0');
    if (e.row < 1 || e.row > 12)
        return std::nullopt;
    // A day that cannot be read throws; here that only means the line is not an entry.
    try {
        e.date = daykey::dayOfLine(line);
    } catch (const AppError &) {
        return std::nullopt;
    }
    if (!daykey::hasKey(e.date))
        return std::nullopt;
    e.dayKeyText = line.first(first).toByteArray();
    e.text = entryline::entryText(line);
    e.done = entryline::isDone(line);
    if (e.text.isEmpty())
        return std::nullopt;
    return e;
}

}  // namespace plannerentry
