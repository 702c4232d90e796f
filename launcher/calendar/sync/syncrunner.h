#pragma once
// Runs a user's synchronisation on a thread of its own, one at a time, so the windows
// never wait for the network; a request made while one runs is run once afterwards.
#include "launcher/calendar/sync/caldavsync.h"

#include <QObject>
#include <QString>

class QThread;

class SyncRunner : public QObject {
    Q_OBJECT
public:
    explicit SyncRunner(const QString &folder, QObject *parent = nullptr);
    ~SyncRunner() override;

    // Synchronises the user when their account is on; does nothing otherwise.
    void request(const QString &user);
    bool busy() const { return worker_ != nullptr; }

    // The whole of one synchronisation, on the calling thread: account, password from
    // the secret store, the consent an unencrypted address needs, then the exchange.
    static SyncReport runNow(const QString &folder, const QString &user);

Q_SIGNALS:
    void finished(const QString &user, const SyncReport &report);

private:
    QString folder_;
    QThread *worker_ = nullptr;
    QString pending_;
};
