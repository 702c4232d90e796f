#pragma once
// Each planner user's calendar account: whether the planner is synchronised, the
// calendar's address and the account name, and whether the user agreed to an address
// that sends the password unencrypted. Kept in "CalDAV.ini" beside the day files; the
// password is not here but in the secret store (passwordstore.h).
#include <QString>
#include <QUrl>

struct SyncAccount {
    bool on = false;
    QUrl calendar;
    QString account;
    bool clearAgreed = false;
    QString passwordKey(const QString &user) const;
};

namespace syncaccount {
SyncAccount read(const QString &folder, const QString &user);
// Throws AppError when the file cannot be written.
void write(const QString &folder, const QString &user, const SyncAccount &account);
}  // namespace syncaccount
