#include "platform/justone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace {
QString userName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user;
}
}  // namespace

TJustOne32::TJustOne32(const QString &name, QObject *parent) : QObject(parent), name_(name)
{
    // The lock file settles the race between two starts; the abstract-namespace
    // server leaves nothing behind when a holder is killed.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(dir + QLatin1Char('/') + serverName() + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
    if (!first_)
        return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server_->listen(serverName())) {
        QLocalServer::removeServer(serverName());
        server_->listen(serverName());
    }
    connect(server_, &QLocalServer::newConnection, this, &TJustOne32::onConnection);
}

TJustOne32::~TJustOne32() = default;

QString TJustOne32::serverName() const
{
    const QByteArray key = (name_ + QLatin1Char('\n') + userName()).toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    return QStringLiteral("quorvel-") + hash;
}

bool TJustOne32::activateFirst()
{
    QLocalSocket socket;
    socket.setServerName(serverName());
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer();
    if (!socket.waitForConnected(2000))
        return false;
    socket.write("activate\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

void TJustOne32::onConnection()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->readAll().contains("activate"))
                return;
            if (window_)
                bringForward(window_);
            Q_EMIT activationRequested();
        });
    }
}

void TJustOne32::bringForward(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
