#pragma once
// The CalDAV password of each planner user, kept in the desktop's secret store (the
// Secret Service, reached through the calendar module: secretservice.h), never in a
// file of ours.
#include "platform/core/seam.h"

#include <QString>
#include <optional>

namespace passwordstore {
// The entry a user's account is kept under.
QString key(const QString &user, const QString &account, const QString &host);
// Both wait for the secret store's answer on a local event loop; false / nullopt with
// the store's message in *problem when it has none or refuses.
bool store(const QString &key, const QString &password, QString *problem);
std::optional<QString> fetch(const QString &key, QString *problem);
bool forget(const QString &key, QString *problem);

// The secret store itself, which the three above reach through the seam.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool store(const QString &key, const QString &password, QString *problem) = 0;
    virtual std::optional<QString> fetch(const QString &key, QString *problem) = 0;
    virtual bool forget(const QString &key, QString *problem) = 0;
};
// The calendar module's Secret Service unless a test overrides it; without the module,
// nothing is kept and the problem says why.
Seam<SecretStore *> &seam();
}  // namespace passwordstore
