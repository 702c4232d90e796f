#pragma once
// Runs a user's synchronisation on a thread of its own, one at a time, so the windows
// never wait for the network; a request made while one runs is run once afterwards.
#include "launcher/calendar/core/calendarmodule.h"
#include "launcher/calendar/sync/caldavsync.h"
#include "launcher/calendar/sync/syncaccount.h"

#include <QObject>
#include <QString>
#include <optional>

class QThread;

class SyncRunner : public QObject, public SyncRequests {
    Q_OBJECT
public:
    // The passwords come from secrets.
    SyncRunner(const QString &folder, passwordstore::SecretStore &secrets,
               QObject *parent = nullptr);
    ~SyncRunner() override;

    void request(const QString &user) override;

Q_SIGNALS:
    void finished(const QString &user, const SyncReport &report);

private:
    // What the exchange needs (account, password from the secret store, the consent an
    // unencrypted address needs), or the report that ends the synchronisation before it.
    // Taken on the requesting thread: the secret store's client serves the GUI thread.
    struct Prepared {
        std::optional<SyncReport> over;
        SyncAccount account;
        QString password;
    };
    Prepared prepare(const QString &user) const;
    static SyncReport exchange(const QString &folder, const QString &user, const Prepared &p);

    QString folder_;
    passwordstore::SecretStore &secrets_;
    QThread *worker_ = nullptr;
    QString pending_;
};
