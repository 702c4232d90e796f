#include "launcher/calendar/core/reminderschedule.h"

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

QList<Reminder> ReminderSchedule::today(QDate day)
{
    if (day != knownDay_) {
        known_.clear();
        knownDay_ = day;
    }
    const FileStamp settings = fileStamp(remindersettings::fileName(folder_));
    const bool settingsChanged = settings != settingsStamp_;
    settingsStamp_ = settings;
    // Picked by hand: a name filter would load the regular expression engine into the
    // box at every start for this one pattern.
    QStringList files = QDir(folder_).entryList(QDir::Files, QDir::Name);
    files.removeIf([](const QString &name) {
        return !name.endsWith(QLatin1String(".tpl"), Qt::CaseInsensitive);
    });
    QHash<QString, Known> known;
    QList<Reminder> all;
    for (const QString &name : std::as_const(files)) {
        const QString user = name.chopped(4);
        const auto was = known_.constFind(name);
        const bool seen = was != known_.constEnd();
        Known k = seen ? *was : Known();
        const ReminderSetting setting =
            seen && !settingsChanged ? k.setting : remindersettings::read(folder_, user);
        // Stamped before it is read: a save during the read is seen at the next wake.
        const FileStamp stamp = fileStamp(folder_ + name);
        if (!seen || stamp != k.stamp || setting != k.setting) {
            k = Known{stamp, setting, {}};
            QFile f(folder_ + name);
            if (setting.on && stamp.size <= kMaxDayFile && f.open(QIODevice::ReadOnly))
                k.reminders = reminders::ofDay(f.readAll(), user, day, setting.leadMinutes);
        }
        all += k.reminders;
        known.insert(name, std::move(k));
    }
    known_ = std::move(known);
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
