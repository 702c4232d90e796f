#pragma once
// The calendar's heavy half is a module of its own (libqs_calendar): the iCalendar files
// through libical, and the synchronisation over Qt Network with its password in the
// desktop's secret store. Only a user who exports, imports or synchronises needs it, so
// the program loads it then, and start-up maps none of those libraries. What is said
// here and in icsfiles.h, passwordstore.h and syncreport.h is all the program sees of it.
#include "launcher/calendar/core/icsfiles.h"
#include "launcher/calendar/sync/passwordstore.h"
#include "launcher/calendar/sync/syncreport.h"
#include "platform/core/seam.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class QUrl;

// Runs a user's synchronisations one at a time on a thread of their own, so the windows
// never wait for the network.
class SyncRequests {
public:
    virtual ~SyncRequests() = default;
    // Synchronises the user when their account is on; does nothing otherwise. A request
    // made while one runs is run once that one is over.
    virtual void request(const QString &user) = 0;
};
// Called on the requesting thread when a synchronisation is over.
using SyncFinished = std::function<void(const QString &user, const SyncReport &report)>;

class CalendarModule {
public:
    virtual ~CalendarModule() = default;
    // The module's readers and writers of day files take the program's lock
    // (dayfile::changeLock), so that the planner and they never write over each other.
    virtual void shareDayFileLock(std::mutex &programs) = 0;
    // As icsfiles.h says.
    virtual icsfiles::ExportReport exportUser(const QString &folder, const QString &user,
                                              const QString &icsPath, const QDateTime &stamp) = 0;
    virtual icsfiles::ImportReport importUser(const QString &folder, const QString &user,
                                              const QString &icsPath, QDate today) = 0;
    // Whether an address sends the password unencrypted to another machine: http to any
    // host but this one. Such an address is used only after the user agreed.
    virtual bool sendsInTheClear(const QUrl &calendar) = 0;
    // The desktop's secret store.
    virtual passwordstore::SecretStore &secretStore() = 0;
    // Synchronisations of the planner whose day files lie in folder (ending in a
    // separator), with the passwords from secrets.
    virtual std::unique_ptr<SyncRequests> syncRequests(const QString &folder,
                                                       passwordstore::SecretStore &secrets,
                                                       SyncFinished finished) = 0;
};

// The module, loaded on the first call (on the GUI thread); null where it cannot be
// loaded, with the reason in *problem.
CalendarModule *calendarModule(QString *problem = nullptr);
// The module; throws AppError where it cannot be loaded.
CalendarModule &requiredCalendarModule();
// Holds null, which stands for the installed module; a test links the module's code and
// puts the module made from it here (qs_createCalendarModule).
Seam<CalendarModule *> &calendarModuleSeam();
