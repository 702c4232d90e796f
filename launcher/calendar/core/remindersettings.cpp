/*
 * Reads and writes each user's reminder setting in one ini file, under a section made from the
 * user's name.
 */
#include "launcher/calendar/core/remindersettings.h"

#include "platform/core/apperror.h"

#include <QSettings>

namespace remindersettings {
namespace {
// Case folding makes "ABC" and "abc" share a section.
QString group(const QString &user)
{
    // Hex keeps any name a plain ini section.
    return QString::fromLatin1(user.toCaseFolded().toUtf8().toHex());
}
}  // namespace

QString fileName(const QString &folder)
{
    return folder + QStringLiteral("Reminders.ini");
}

ReminderSetting read(const QString &folder, const QString &user)
{
    QSettings s(fileName(folder), QSettings::IniFormat);
    s.beginGroup(group(user));
    ReminderSetting r;
    r.on = s.value(QStringLiteral("On"), true).toBool();
    // A missing key gives the defaults, on and 0 minutes; a stored 90 reads as 60 and -5 as 0.
    r.leadMinutes = qBound(0, s.value(QStringLiteral("Minutes"), 0).toInt(), kMaxLead);
    return r;
}

void write(const QString &folder, const QString &user, const ReminderSetting &setting)
{
    QSettings s(fileName(folder), QSettings::IniFormat);
    s.beginGroup(group(user));
    s.setValue(QStringLiteral("On"), setting.on);
    s.setValue(QStringLiteral("Minutes"), qBound(0, setting.leadMinutes, kMaxLead));
    s.endGroup();
    s.sync();
    // The status is checked only after sync, since that is when the file is written.
    if (s.status() != QSettings::NoError)
        throw AppError::cannotCreate(fileName(folder));
}
}  // namespace remindersettings
