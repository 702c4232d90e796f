/*
 * Sends the password calls through a seam whose default store asks the calendar module for its
 * secret store on each call. The module is therefore reached only when a password is first kept,
 * fetched or forgotten. A test can put its own SecretStore into the seam, and the free functions
 * always use whatever it holds.
 */
#include "launcher/calendar/sync/passwordstore.h"

#include "launcher/calendar/core/calendarmodule.h"

namespace passwordstore {
QString key(const QString &user, const QString &account, const QString &host)
{
    return user.toCaseFolded() + QLatin1Char('/') + account + QLatin1Char('@') + host;
}

namespace {
// The calendar module's store, loaded with the first password kept or asked for.
class ModuleStore : public SecretStore {
public:
    bool store(const QString &key, const QString &password, QString *problem) override
    {
        SecretStore *real = load(problem);
        return real && real->store(key, password, problem);
    }
    std::optional<QString> fetch(const QString &key, QString *problem) override
    {
        SecretStore *real = load(problem);
        return real ? real->fetch(key, problem) : std::nullopt;
    }
    bool forget(const QString &key, QString *problem) override
    {
        SecretStore *real = load(problem);
        return real && real->forget(key, problem);
    }

private:
    // Null when calendarModule gives no module; each caller then answers false or nullopt and
    // leaves *problem as calendarModule set it.
    static SecretStore *load(QString *problem)
    {
        CalendarModule *module = calendarModule(problem);
        return module ? &module->secretStore() : nullptr;
    }
};
}  // namespace

Seam<SecretStore *> &seam()
{
    static ModuleStore module;
    static Seam<SecretStore *> slot(&module);
    return slot;
}

bool store(const QString &key, const QString &password, QString *problem)
{
    return seam().get()->store(key, password, problem);
}

std::optional<QString> fetch(const QString &key, QString *problem)
{
    return seam().get()->fetch(key, problem);
}

bool forget(const QString &key, QString *problem)
{
    return seam().get()->forget(key, problem);
}
}  // namespace passwordstore
