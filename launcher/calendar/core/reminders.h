#pragma once
// The reminders of one user's day: each entry of the day that is not done rings at the
// start of its hour, or the user's lead of minutes before it.
#include "launcher/calendar/core/plannerentry.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

struct Reminder {
    QString user;
    QDateTime at;
    PlannerEntry entry;
    // "Meetings 10h-11h: Standup"
    QString text() const;
};

namespace reminders {
// The entries of day among a day file's bytes (lines sorted as the planner keeps them,
// or in any order), ringing leadMinutes before their hour.
QList<Reminder> ofDay(QByteArrayView dayFileBytes, const QString &user, QDate day, int leadMinutes);
}  // namespace reminders
