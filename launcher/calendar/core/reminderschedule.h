#pragma once
// Rings the planner users' reminders while the launcher runs. It wakes only when the
// next reminder is due (one single-shot timer) and whenever a file of the program
// folder changes, and reads again each day file that changed since it last looked (and
// all of them on a new day, or when the reminder settings changed): an entry removed,
// changed or marked done before its hour rings no more, or rings as it is then. At start
// it catches up on reminders missed within the last hour. Time comes from the clock
// source.
#include "launcher/calendar/core/reminders.h"
#include "launcher/calendar/core/remindersettings.h"
#include "platform/core/filestamp.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

class ReminderSchedule : public QObject {
    Q_OBJECT
public:
    // folder: the program folder, ending in a separator.
    explicit ReminderSchedule(const QString &folder, QObject *parent = nullptr);

    void start();
    // Rings what is due and sets the timer for the next one; the timer and the folder
    // watch call it.
    void wake();
    // When the timer goes off next; invalid while nothing is waiting.
    QDateTime nextWake() const { return next_; }
    bool timerActive() const { return timer_.isActive(); }

Q_SIGNALS:
    void due(const QList<Reminder> &reminders);

private:
    // One user's reminders of the known day, and what they were read from.
    struct Known {
        FileStamp stamp;
        ReminderSetting setting;
        QList<Reminder> reminders;
    };
    QList<Reminder> today(QDate day);

    QString folder_;
    QDate knownDay_;
    FileStamp settingsStamp_;
    QHash<QString, Known> known_;  // by day file name
    QTimer timer_;
    QFileSystemWatcher watcher_;
    QDateTime checkedUpTo_;
    QDateTime next_;
    QSet<QString> rung_;
};
