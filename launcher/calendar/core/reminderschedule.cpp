#include "launcher/calendar/core/reminderschedule.h"

#include "launcher/calendar/core/remindersettings.h"
#include "platform/core/clocksource.h"

#include <QDir>
#include <QFile>

namespace {
// A reminder missed by more than this (the launcher was not running, the machine slept)
// is no longer worth a ring.
constexpr qint64 kCatchUpSecs = 3600;
// The day files that can be read whole for today's entries.
constexpr qint64 kMaxDayFile = 512LL * 1024 * 1024;
}  // namespace

ReminderSchedule::ReminderSchedule(const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &ReminderSchedule::wake);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ReminderSchedule::wake);
}

void ReminderSchedule::start()
{
    checkedUpTo_ = clocksource::now().addSecs(-kCatchUpSecs);
    watcher_.addPath(folder_);
    wake();
}

QList<Reminder> ReminderSchedule::today(QDate day) const
{
    QList<Reminder> all;
    // Picked by hand: a name filter would load the regular expression engine into the
    // box at every start for this one pattern.
    QStringList files = QDir(folder_).entryList(QDir::Files, QDir::Name);
    files.removeIf([](const QString &name) {
        return !name.endsWith(QLatin1String(".tpl"), Qt::CaseInsensitive);
    });
    for (const QString &name : files) {
        const QString user = name.chopped(4);
        const ReminderSetting setting = remindersettings::read(folder_, user);
        QFile f(folder_ + name);
        if (!setting.on || f.size() > kMaxDayFile || !f.open(QIODevice::ReadOnly))
            continue;
        all += reminders::ofDay(f.readAll(), user, day, setting.leadMinutes);
    }
    return all;
}

void ReminderSchedule::wake()
{
    const QDateTime now = clocksource::now();
    const QDateTime from = std::max(checkedUpTo_, now.addSecs(-kCatchUpSecs));
    checkedUpTo_ = now;
    QList<Reminder> ringing;
    next_ = QDateTime();
    for (const Reminder &r : today(now.date())) {
        const QString id = r.user.toCaseFolded() + QLatin1Char('\n')
            + QString::fromLatin1(r.entry.key());
        if (r.at > now) {
            if (!next_.isValid() || r.at < next_)
                next_ = r.at;
        } else if (r.at > from && !rung_.contains(id)) {
            rung_.insert(id);
            ringing.append(r);
        }
    }
    // Nothing left today: look again just after midnight.
    if (!next_.isValid())
        next_ = QDateTime(now.date().addDays(1), QTime(0, 0, 1));
    timer_.start(std::max<qint64>(0, now.msecsTo(next_)));
    if (!ringing.isEmpty())
        Q_EMIT due(ringing);
}
