/*
 * Runs Radicale as a child python3 process, and caldavpeer.py as a second client that checks the
 * server from outside. start picks a port and writes a plain-text htpasswd file and a config into
 * dir_, then launches through run, which polls the port until it answers. stop and the destructor
 * end the process, and restart launches it again from the same config and storage. calendar and
 * peer both point at the ann/planner collection on that port.
 */
#pragma once
// A real CalDAV server for one test: Radicale on 127.0.0.1 at a free port, with a scratch
// storage folder and one htpasswd account, started and stopped by the test. Without
// Radicale or python3-caldav the test is skipped, and under CI it fails.
#include "tests/support/scratchfolder.h"

#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

class Radicale {
public:
    static constexpr const char *kUser = "ann";
    static constexpr const char *kPassword = "secret";

    // Empty when it runs; else why it cannot.
    QString start()
    {
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), QStringLiteral("import radicale, caldav")})
            != 0)
            return QStringLiteral("Radicale or python3-caldav is not installed");
        // Listening on port 0 lets the system choose a free port; the probe is then closed so that
        // Radicale can bind it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        dir_.write(QStringLiteral("users"), QByteArray(kUser) + ':' + kPassword + '\n');
        const QString config = dir_.write(
            QStringLiteral("config"),
            QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n[auth]\ntype = htpasswd\n"
                           "htpasswd_filename = %2\nhtpasswd_encryption = plain\n"
                           "[storage]\nfilesystem_folder = %3\n[rights]\ntype = owner_only\n"
                           "[logging]\nlevel = warning\n")
                .arg(port_)
                .arg(dir_.file(QStringLiteral("users")), dir_.file(QStringLiteral("store")))
                .toUtf8());
        // Returns an empty string once the port answers, or else the reason it failed.
        return run(config);
    }
    void stop()
    {
        // terminate asks the process to end; if it has not ended within 5 s it is killed, and the
        // second wait lets the kill take effect.
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // Reuses the config and storage made by start, so what the server held is still there; start
    // must have run first.
    QString restart() { return run(dir_.file(QStringLiteral("config"))); }
    ~Radicale() { stop(); }

    QUrl calendar() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/ann/planner/").arg(port_));
    }
    // The independent client: caldavpeer.py with these arguments; its output.
    QString peer(const QStringList &args) const
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(QS_CALDAV_PEER), calendar().toString(),
                            QString::fromLatin1(kUser), QString::fromLatin1(kPassword)}
                    + args);
        p.waitForFinished(60000);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // A nonzero exit is recorded together with stderr, but the output is still returned.
        EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private:
    QString run(const QString &config)
    {
        // Radicale's stderr goes straight to the test's stderr.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("radicale"),
                        QStringLiteral("--config"), config});
        // Up to 200 tries, each waiting 100 ms for a connection and then pausing 50 ms, which is
        // about 30 s at most. A process that has already exited ends the wait early.
        for (int i = 0; i < 200; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port_);
            if (s.waitForConnected(100))
                return {};
            if (process_.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        return QStringLiteral("Radicale did not start");
    }

    ScratchFolder dir_;
    QProcess process_;
    quint16 port_ = 0;
};

// Skips the test when the server cannot run; under CI that is a failure.
#define QS_START_RADICALE(server)                                                                  \
    do {                                                                                           \
        const QString why = (server).start();                                                      \
        if (!why.isEmpty()) {                                                                      \
            if (qEnvironmentVariable("CI") == QLatin1String("true")) {                             \
                FAIL() << why.toStdString();                                                       \
            }                                                                                      \
            GTEST_SKIP() << why.toStdString();                                                     \
        }                                                                                          \
    } while (false)
