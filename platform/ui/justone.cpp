#include "platform/ui/justone.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QString userName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return user;
}

// An address in the abstract namespace: nothing is left in the file system, and the
// name goes with its holder however that ends.
socklen_t abstractAddress(const QString &name, sockaddr_un *address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(name).left(sizeof address->sun_path - 1);
    std::memcpy(address->sun_path + 1, bytes.constData(), size_t(bytes.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));
}

int localSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Only the user's own processes may ask: any local user can reach an abstract name.
bool sameUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
        && peer.uid == ::geteuid();
}

// One later start on the line: what it says is gathered until it hangs up.
class Caller : public QObject {
public:
    Caller(int fd, QObject *parent, std::function<void(const QByteArray &)> heard)
        : QObject(parent), fd_(fd), heard_(std::move(heard)),
          notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this))
    {
        connect(notifier_, &QSocketNotifier::activated, this, &Caller::read);
    }
    ~Caller() override
    {
        delete notifier_;  // before its socket goes
        ::close(fd_);
    }

private:
    void read()
    {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
            said_.append(buffer, n);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        notifier_->setEnabled(false);
        deleteLater();
        heard_(said_);
    }

    int fd_;
    QByteArray said_;
    std::function<void(const QByteArray &)> heard_;
    QSocketNotifier *notifier_;
};
}  // namespace

TJustOne32::TJustOne32(const QString &name, const QString &session, QObject *parent)
    : QObject(parent), name_(name), session_(session)
{
    // A lock held with flock settles the race between two starts at the cost of an open
    // file: the kernel frees it however its holder ends, so a lock is never stale.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + serverName()
                                              + QStringLiteral(".lock"));
    lockFd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        first_ = true;
        listen();  // for the later starts
    } else if (lockFd_ >= 0 && errno == EWOULDBLOCK) {
        first_ = false;
    } else {
        // Where no lock can be had at all, the name itself decides: one process holds it.
        first_ = listen();
    }
}

TJustOne32::~TJustOne32()
{
    if (serverFd_ >= 0) {
        delete listening_;
        ::close(serverFd_);
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool TJustOne32::listen()
{
    sockaddr_un address;
    const socklen_t length = abstractAddress(serverName(), &address);
    const int fd = localSocket();
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0
        || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    serverFd_ = fd;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &TJustOne32::onConnection);
    return true;
}

QString TJustOne32::serverName() const
{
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
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY",
                                                     QStringLiteral("wayland-0"));
        return QStringLiteral("wayland ") + display;
    }
    if (platform == QLatin1String("xcb")) {
        // ":1" and ":1.0" are one display: the screen number is cut off.
        QString display = qEnvironmentVariable("DISPLAY");
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.indexOf(QLatin1Char('.'), colon + 1);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
        return QStringLiteral("x11 ") + display;
    }
    return platform;
}

bool TJustOne32::activateFirst(const QStringList &files)
{
    sockaddr_un address;
    const socklen_t length = abstractAddress(serverName(), &address);
    const int fd = localSocket();
    if (fd < 0)
        return false;
    // A first process that stopped answering holds this start no longer than 2 s.
    const timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    // One line per request: "activate", then "open" and a path for each file (encoded,
    // so that no name can break a line). Closing the socket ends the message.
    QByteArray message = "activate\n";
    for (const QString &f : files)
        message += "open " + QUrl::toPercentEncoding(f) + '\n';
    for (qsizetype done = 0; sent && done < message.size();) {
        const ssize_t n = ::send(fd, message.constData() + done, size_t(message.size() - done),
                                 MSG_NOSIGNAL);
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            sent = false;
    }
    ::close(fd);
    return sent;
}

void TJustOne32::onConnection()
{
    const int fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return;
    if (!sameUser(fd)) {
        ::close(fd);
        return;
    }
    new Caller(fd, this, [this](const QByteArray &message) { onMessage(message); });
}

void TJustOne32::onMessage(const QByteArray &message)
{
    const QList<QByteArray> lines = message.split('\n');
    if (!lines.contains("activate"))
        return;
    if (window_)
        bringForward(window_);
    Q_EMIT activationRequested();
    QStringList files;
    for (const QByteArray &line : lines)
        if (line.startsWith("open "))
            files << QUrl::fromPercentEncoding(line.mid(5));
    if (!files.isEmpty())
        Q_EMIT filesRequested(files);
}

void TJustOne32::bringForward(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
