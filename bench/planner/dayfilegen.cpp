/*
 * Builds every entry line in memory, four by twelve keyed cells per day, then sorts and writes
 * them all in one go; entry n, counted from 0 across all days, ends with '#' when n is a multiple
 * of five.
 */
#include "dayfilegen.h"

#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/daykey.h"
#include "launcher/planner/core/entryline.h"

#include <QList>

void writeFullDayFile(const QString &path, QDate first, int days)
{
    QList<QByteArray> lines;
    lines.reserve(qsizetype(days) * 48);
    int n = 0;
    for (int d = 0; d < days; ++d) {
        const QByteArray day = daykey::text(first.addDays(d));
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 12; ++r, ++n) {
                QByteArray line = entryline::key(day, c, r) + "Planned activity "
                    + QByteArray::number(n);
                if (n % 5 == 0)
                    line += '#';
                lines.append(line);
            }
    }
    // Lines are made day by day and cell by cell, so they are sorted before writing.
    dayfile::sortLines(lines);
    dayfile::write(path, lines);
}
