/*
 * Runs one synchronisation at a time. request prepares the account and password on the calling
 * thread and hands only the network exchange to a QThread. finished is emitted back on the
 * runner's thread when that QThread ends. A request arriving meanwhile only records the user in
 * pending_, so of several only the last runs, once, after the current report.
 */
#include "launcher/calendar/sync/syncrunner.h"

#include "launcher/calendar/sync/syncaccount.h"
#include "platform/core/clocksource.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>

SyncRunner::SyncRunner(const QString &folder, passwordstore::SecretStore &secrets,
                       QObject *parent)
    : QObject(parent), folder_(folder), secrets_(secrets)
{
}

SyncRunner::~SyncRunner()
{
    if (worker_) {
        worker_->wait();  // a request has its own time limit
        delete worker_;
    }
}

SyncRunner::Prepared SyncRunner::prepare(const QString &user) const
{
    Prepared p;
    p.account = syncaccount::read(folder_, user);
    SyncReport report;
    // An account that is off or has no valid address ends at once with an ok report, so it is not
    // shown as a failure.
    if (!p.account.on || !p.account.calendar.isValid()) {
        report.ok = true;
        p.over = report;
        return p;
    }
    if (caldavsync::sendsInTheClear(p.account.calendar) && !p.account.clearAgreed) {
        report.problem =
            QCoreApplication::translate(
                "SyncRunner",
                "%1 would send the password unencrypted; it is used only once you agree")
                .arg(p.account.calendar.toDisplayString());
        p.over = report;
        return p;
    }
    QString problem;
    const std::optional<QString> password = secrets_.fetch(p.account.passwordKey(user), &problem);
    if (!password) {
        report.problem = QCoreApplication::translate("SyncRunner",
                                                     "No password in the secret store: %1")
                             .arg(problem);
        p.over = report;
        return p;
    }
    p.password = *password;
    return p;
}

SyncReport SyncRunner::exchange(const QString &folder, const QString &user, const Prepared &p)
{
    // Settled before the thread started: prepare's report passes through without touching the
    // network.
    if (p.over)
        return *p.over;
    DavHttp http(p.account.account, p.password);
    const QDateTime now = clocksource::now();
    return caldavsync::run(folder, user, p.account.calendar, http, now.date(), now);
}

void SyncRunner::request(const QString &user)
{
    if (worker_) {
        pending_ = user;
        return;
    }
    // Shared by the worker and the finished slot; the slot reads it only after the thread has
    // stopped writing it.
    auto report = std::make_shared<SyncReport>();
    const QString folder = folder_;
    // Only the exchange leaves this thread.
    worker_ = QThread::create([folder, user, report, p = prepare(user)] {
        *report = exchange(folder, user, p);
    });
    // The worker emits finished from its own thread, so this slot is queued to the runner's
    // thread; deleteLater waits for the event loop.
    connect(worker_, &QThread::finished, this, [this, user, report] {
        worker_->deleteLater();
        worker_ = nullptr;
        Q_EMIT finished(user, *report);
        // worker_ is already null here, so request starts a new worker instead of setting pending_
        // again.
        if (!pending_.isEmpty())
            request(std::exchange(pending_, QString()));
    });
    worker_->start();
}
