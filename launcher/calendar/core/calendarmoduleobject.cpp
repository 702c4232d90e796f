/*
 * Implements the calendar module as a class that forwards each call to the module's own code: the
 * icsfiles functions, caldavsync's address check, the secret service store, and a new SyncRunner
 * for each set of synchronisations. qs_createCalendarModule returns a new instance on each call.
 */
#include "launcher/calendar/core/calendarmoduleobject.h"

#include "launcher/calendar/sync/caldavsync.h"
#include "launcher/calendar/sync/secretservice.h"
#include "launcher/calendar/sync/syncrunner.h"
#include "launcher/planner/core/dayfile.h"

namespace {
class LinkedCalendar : public CalendarModule {
public:
    void shareDayFileLock(std::mutex &programs) override { dayfile::shareChangeLock(programs); }
    icsfiles::ExportReport exportUser(const QString &folder, const QString &user,
                                      const QString &icsPath, const QDateTime &stamp) override
    {
        return icsfiles::exportUser(folder, user, icsPath, stamp);
    }
    icsfiles::ImportReport importUser(const QString &folder, const QString &user,
                                      const QString &icsPath, QDate today) override
    {
        return icsfiles::importUser(folder, user, icsPath, today);
    }
    bool sendsInTheClear(const QUrl &calendar) override
    {
        return caldavsync::sendsInTheClear(calendar);
    }
    passwordstore::SecretStore &secretStore() override { return secretservice::store(); }
    std::unique_ptr<SyncRequests> syncRequests(const QString &folder,
                                               passwordstore::SecretStore &secrets,
                                               SyncFinished finished) override
    {
        auto runner = std::make_unique<SyncRunner>(folder, secrets);
        // The runner is the connection's context, so once the caller drops the returned pointer
        // and the runner is destroyed, the finished callback is no longer called.
        QObject::connect(runner.get(), &SyncRunner::finished, runner.get(), std::move(finished));
        return runner;
    }
};
}  // namespace

CalendarModule *qs_createCalendarModule()
{
    return new LinkedCalendar;
}
