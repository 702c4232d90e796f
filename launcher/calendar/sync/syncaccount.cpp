/*
 * Reads and writes each user's CalDAV settings in CalDAV.ini inside the given folder, one INI
 * group per user. A user without a group reads as off, with an empty address and no consent. write
 * flushes at once and throws when the file could not be written.
 */
#include "launcher/calendar/sync/syncaccount.h"

#include "launcher/calendar/sync/passwordstore.h"
#include "platform/core/apperror.h"

#include <QSettings>

namespace {
QString fileName(const QString &folder)
{
    // The name is appended as is, so folder is taken to end in a separator.
    return folder + QStringLiteral("CalDAV.ini");
}

QString group(const QString &user)
{
    // Hex of the case-folded UTF-8 name gives each user a group key of plain letters and digits,
    // e.g. "Ab" gives "6162".
    return QString::fromLatin1(user.toCaseFolded().toUtf8().toHex());
}
}  // namespace

QString SyncAccount::passwordKey(const QString &user) const
{
    return passwordstore::key(user, account, calendar.host());
}

namespace syncaccount {
SyncAccount read(const QString &folder, const QString &user)
{
    QSettings s(fileName(folder), QSettings::IniFormat);
    s.beginGroup(group(user));
    SyncAccount a;
    a.on = s.value(QStringLiteral("On"), false).toBool();
    a.calendar = QUrl(s.value(QStringLiteral("Calendar")).toString());
    a.account = s.value(QStringLiteral("Account")).toString();
    a.clearAgreed = s.value(QStringLiteral("Unencrypted")).toBool();
    return a;
}

void write(const QString &folder, const QString &user, const SyncAccount &a)
{
    QSettings s(fileName(folder), QSettings::IniFormat);
    s.beginGroup(group(user));
    s.setValue(QStringLiteral("On"), a.on);
    s.setValue(QStringLiteral("Calendar"), a.calendar.toString());
    s.setValue(QStringLiteral("Account"), a.account);
    s.setValue(QStringLiteral("Unencrypted"), a.clearAgreed);
    s.endGroup();
    s.sync();
    if (s.status() != QSettings::NoError)
        throw AppError::cannotCreate(fileName(folder));
}
}  // namespace syncaccount
