#include "launcher/calendar/sync/syncrunner.h"

#include "launcher/calendar/sync/passwordstore.h"
#include "launcher/calendar/sync/syncaccount.h"
#include "platform/core/clocksource.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>

SyncRunner::SyncRunner(const QString &folder, QObject *parent) : QObject(parent), folder_(folder) {}

SyncRunner::~SyncRunner()
{
    if (worker_) {
        worker_->wait();  // a request has its own time limit
        delete worker_;
    }
}

SyncReport SyncRunner::runNow(const QString &folder, const QString &user)
{
    SyncReport report;
    const SyncAccount account = syncaccount::read(folder, user);
    if (!account.on || !account.calendar.isValid()) {
        report.ok = true;
        return report;
    }
    if (caldavsync::sendsInTheClear(account.calendar) && !account.clearAgreed) {
        report.problem =
            QCoreApplication::translate(
                "SyncRunner",
                "%1 would send the password unencrypted; it is used only once you agree")
                .arg(account.calendar.toDisplayString());
        return report;
    }
    QString problem;
    const std::optional<QString> password = passwordstore::fetch(account.passwordKey(user),
                                                                 &problem);
    if (!password) {
        report.problem = QCoreApplication::translate("SyncRunner",
                                                     "No password in the secret store: %1")
                             .arg(problem);
        return report;
    }
    DavHttp http(account.account, *password);
    const QDateTime now = clocksource::now();
    return caldavsync::run(folder, user, account.calendar, http, now.date(), now);
}

void SyncRunner::request(const QString &user)
{
    if (worker_) {
        pending_ = user;
        return;
    }
    auto report = std::make_shared<SyncReport>();
    const QString folder = folder_;
    worker_ = QThread::create([folder, user, report] { *report = runNow(folder, user); });
    connect(worker_, &QThread::finished, this, [this, user, report] {
        worker_->deleteLater();
        worker_ = nullptr;
        Q_EMIT finished(user, *report);
        if (!pending_.isEmpty())
            request(std::exchange(pending_, QString()));
    });
    worker_->start();
}
