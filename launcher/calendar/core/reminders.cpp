/*
 * Builds the reminders of one user's day from a day file and words each one for display, with the
 * kind taken from the column and the hours from the row.
 */
#include "launcher/calendar/core/reminders.h"

#include "launcher/planner/core/daykey.h"
#include "launcher/planner/core/entryline.h"

#include <QCoreApplication>

QString Reminder::text() const
{
    // Indexed by column - 1, and parse only yields columns 1 to 4; the leading blank of each text
    // is trimmed off after translation.
    static const char *const kinds[] = {QT_TRANSLATE_NOOP("TPlanning", " Meetings"),
                                        QT_TRANSLATE_NOOP("TPlanning", " Tasks"),
                                        QT_TRANSLATE_NOOP("TPlanning", " Projects"),
                                        QT_TRANSLATE_NOOP("TPlanning", " Phone")};
    const QString kind =
        QCoreApplication::translate("TPlanning", kinds[entry.column - 1]).trimmed();
    return QStringLiteral("%1 %2h-%3h: %4")
        .arg(kind)
        .arg(entry.hour())
        .arg(entry.hour() + 1)
        .arg(entry.text);
}

namespace reminders {

QList<Reminder> ofDay(QByteArrayView bytes, const QString &user, QDate day, int leadMinutes)
{
    QList<Reminder> out;
    if (!daykey::hasKey(day))
        return out;
    // Lines of other days fail this prefix test and are skipped before any parsing.
    const QByteArray prefix = daykey::text(day) + '#';
    for (const QByteArrayView line : entryline::splitViews(bytes)) {
        if (!line.startsWith(prefix))
            continue;
        const std::optional<PlannerEntry> e = plannerentry::parse(line);
        if (!e || e->done)
            continue;
        // Row 3 is hour 10, so with a lead of 15 the reminder is at 9:45.
        const QDateTime start(day, QTime(e->hour(), 0));
        out.append({user, start.addSecs(-60 * qint64(leadMinutes)), *e});
    }
    return out;
}
}  // namespace reminders
