/*
 * Keeps one running instance per program name, user and graphical session. The first start wins a
 * lock file and listens on a local server; a later start finds the lock taken and sends its files
 * to that server over a socket. Both sides derive the same server name by hashing, so they meet
 * only when name, user and session all agree. The first instance turns each received message into
 * bringing window_ forward, when it is set, and into signals.
 */
#include "platform/justone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace {
// USER is read first, then USERNAME; with neither set, the user part of the key is empty.
QString userName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user;
}
}  // namespace

TJustOne32::TJustOne32(const QString &name, const QString &session, QObject *parent)
    : QObject(parent), name_(name), session_(session)
{
    // The lock file settles the race between two starts; the abstract-namespace
    // server leaves nothing behind when a holder is killed.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    // The lock is named after the server name, so instances that would share a server also share
    // one lock.
    lock_ = std::make_unique<QLockFile>(dir + QLatin1Char('/') + serverName()
                                        + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    // A zero timeout returns at once, and the lock stays held for as long as lock_ lives.
    first_ = lock_->tryLock(0);
    if (!first_)
        return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    // When listening fails, a leftover server of that name is removed and listening is tried once
    // more.
    if (!server_->listen(serverName())) {
        QLocalServer::removeServer(serverName());
        server_->listen(serverName());
    }
    connect(server_, &QLocalServer::newConnection, this, &TJustOne32::onConnection);
}

TJustOne32::~TJustOne32() = default;

QString TJustOne32::serverName() const
{
    // Newlines separate the parts, so the same characters split differently give different keys.
    // The name is "quorvel-" followed by the first 16 of the hash's 64 hex digits.
    const QByteArray key =
        (name_ + QLatin1Char('\n') + userName() + QLatin1Char('\n') + session_).toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    return QStringLiteral("quorvel-") + hash;
}

QString TJustOne32::graphicalSession()
{
    return graphicalSession(QGuiApplication::platformName());
}

QString TJustOne32::graphicalSession(const QString &platform)
{
    if (platform.startsWith(QLatin1String("wayland"))) {
        // An unset WAYLAND_DISPLAY counts as "wayland-0", which gives "wayland wayland-0".
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY",
                                                     QStringLiteral("wayland-0"));
        return QStringLiteral("wayland ") + display;
    }
    if (platform == QLatin1String("xcb")) {
        // ":1" and ":1.0" are one display: the screen number is cut off.
        QString display = qEnvironmentVariable("DISPLAY");
        // ":1.0" has its colon at 0 and its dot at 2, so it becomes ":1", and "host:10.0" becomes
        // "host:10". A display with no dot after its last colon is kept whole.
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon + 1);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
        return QStringLiteral("x11 ") + display;
    }
    // Any other platform is told apart only by its platform name.
    return platform;
}

bool TJustOne32::activateFirst(const QStringList &files)
{
    QLocalSocket socket;
    socket.setServerName(serverName());
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer();
    // If no first instance accepts the connection within two seconds, the caller gets false.
    if (!socket.waitForConnected(2000))
        return false;
    // One line per request: "activate", then "open" and a path for each file (encoded,
    // so that no name can break a line).
    QByteArray message = "activate\n";
    for (const QString &f : files)
        message += "open " + QUrl::toPercentEncoding(f) + '\n';
    socket.write(message);
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

void TJustOne32::onConnection()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        // deleteLater acts only once control is back in the event loop, so the reading lambda
        // connected next still finds the socket alive.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The whole message is read once the later process has said it and gone.
        connect(socket, &QLocalSocket::disconnected, this,
                [this, socket] { onMessage(socket->readAll()); });
        // A sender that disconnected before these connections existed has its message read and its
        // socket released here at once.
        if (socket->state() == QLocalSocket::UnconnectedState) {
            onMessage(socket->readAll());
            socket->deleteLater();
        }
    }
}

void TJustOne32::onMessage(const QByteArray &message)
{
    const QList<QByteArray> lines = message.split('\n');
    // A message with no exact "activate" line is ignored whole, its open lines included.
    if (!lines.contains("activate"))
        return;
    if (window_)
        bringForward(window_);
    Q_EMIT activationRequested();
    QStringList files;
    // "open " is five characters long, so the line "open a%20b" yields the file "a b".
    for (const QByteArray &line : lines)
        if (line.startsWith("open "))
            files << QUrl::fromPercentEncoding(line.mid(5));
    if (!files.isEmpty())
        Q_EMIT filesRequested(files);
}

void TJustOne32::bringForward(QWidget *window)
{
    // A minimized window is restored first, so that raising and activating act on a shown window.
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
