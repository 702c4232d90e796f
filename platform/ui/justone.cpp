#include "platform/ui/justone.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Where the guard's lock and socket lie: the session's runtime folder when it is the
// user's alone, else a private folder in the user's cache. Never the shared temporary
// folder: any other user could take a name there first.
PrivateFolder rendezvousFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        PrivateFolder folder = PrivateFolder::existing(runtime);
        if (folder.isOpen())
            return folder;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return PrivateFolder::made(cache.isEmpty() ? QString()
                                               : cache + QStringLiteral("/QuorvelStart/instances"));
}

// The socket's address: its full name where that fits, else the same file reached
// through the open folder, which keeps the name short.
socklen_t socketAddress(const PrivateFolder &folder, const QString &file, sockaddr_un *address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    QByteArray path = QFile::encodeName(folder.path() + QLatin1Char('/') + file);
    if (size_t(path.size()) >= sizeof address->sun_path)
        path = "/proc/self/fd/" + QByteArray::number(folder.fd()) + '/' + QFile::encodeName(file);
    const size_t length = qMin(size_t(path.size()), sizeof address->sun_path - 1);
    std::memcpy(address->sun_path, path.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + length + 1);
}

int localSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Only the user's own processes are heard, on either end of the line.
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
        : QObject(parent),
          fd_(fd),
          heard_(std::move(heard)),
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
    : QObject(parent), name_(name), session_(session), folder_(rendezvousFolder())
{
    if (!folder_.isOpen()) {
        first_ = true;
        sayUnfindable(folder_.problem());
        return;
    }
    takeLock();
}

TJustOne32::~TJustOne32()
{
    if (serverFd_ >= 0) {
        delete listening_;
        ::close(serverFd_);
        // Still under the lock: no later holder's socket can be taken away.
        ::unlinkat(folder_.fd(), QFile::encodeName(fileName(".sock")).constData(), 0);
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

// A lock held with flock settles the race between two starts at the cost of an open
// file: the kernel frees it however its holder ends, so a lock is never stale.
void TJustOne32::takeLock()
{
    const QString lock = fileName(".lock");
    lockFd_ = ::openat(folder_.fd(), QFile::encodeName(lock).constData(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        first_ = true;
        listen();  // for the later starts
        return;
    }
    const int error = errno;
    if (lockFd_ >= 0 && error == EWOULDBLOCK)
        return;  // the first one runs
    first_ = true;
    sayUnfindable(PrivateFolder::systemError(folder_.path() + QLatin1Char('/') + lock, error));
}

bool TJustOne32::listen()
{
    const QString file = fileName(".sock");
    // Under the lock, a socket file left here is a killed holder's: it goes.
    ::unlinkat(folder_.fd(), QFile::encodeName(file).constData(), 0);
    sockaddr_un address;
    const socklen_t length = socketAddress(folder_, file, &address);
    const int fd = localSocket();
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0
        || ::listen(fd, 16) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        sayUnfindable(PrivateFolder::systemError(socketPath(), error));
        return false;
    }
    serverFd_ = fd;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &TJustOne32::onConnection);
    return true;
}

// The files of one program, user, machine and session; a hash keeps any display name
// out of the file name.
QString TJustOne32::fileName(const char *ending) const
{
    const QByteArray key = (name_ + QLatin1Char('\n') + QString::number(::geteuid())
                            + QLatin1Char('\n') + QSysInfo::machineHostName() + QLatin1Char('\n')
                            + session_)
                               .toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    return QStringLiteral("quorvel-") + hash + QLatin1String(ending);
}

QString TJustOne32::socketPath() const
{
    return folder_.isOpen() ? folder_.path() + QLatin1Char('/') + fileName(".sock") : QString();
}

// Said once, on the error output: nobody may be there to close a box.
void TJustOne32::say(const QString &text, const QString &why)
{
    if (said_)
        return;
    said_ = true;
    const QString program = QCoreApplication::instance()
        ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
        : name_;
    std::fprintf(stderr, "%s\n", qPrintable(text.arg(program, why)));
}

void TJustOne32::sayUnfindable(const QString &why)
{
    say(tr("%1: a later start cannot find this one and will open a window of its own: %2"), why);
}

void TJustOne32::sayUnanswered(const QString &why)
{
    say(tr("%1: the running one does not answer, so this one opens a window of its own: %2"), why);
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

// The first one takes its lock a moment before it listens: a later start that comes
// in between tries again for a while.
int TJustOne32::connectToFirst()
{
    sockaddr_un address;
    const socklen_t length = socketAddress(folder_, fileName(".sock"), &address);
    for (int attempt = 1;; ++attempt) {
        const int fd = localSocket();
        if (fd < 0)
            break;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0) {
            if (sameUser(fd))
                return fd;
            ::close(fd);
            sayUnanswered(tr("%1 belongs to another user").arg(socketPath()));
            return -1;
        }
        const int error = errno;
        ::close(fd);
        if ((error != ENOENT && error != ECONNREFUSED) || attempt == 100) {
            sayUnanswered(PrivateFolder::systemError(socketPath(), error));
            return -1;
        }
        ::usleep(20 * 1000);
    }
    return -1;
}

bool TJustOne32::activateFirst(const QStringList &files)
{
    if (!folder_.isOpen() || first_)
        return false;
    const int fd = connectToFirst();
    if (fd < 0)
        return false;
    // A first process that stopped answering holds this start no longer than 2 s.
    const timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    // One line per request: "activate", then "open" and a path for each file (encoded,
    // so that no name can break a line). Closing the socket ends the message.
    QByteArray message = "activate\n";
    for (const QString &f : files)
        message += "open " + QUrl::toPercentEncoding(f) + '\n';
    int error = 0;
    for (qsizetype done = 0; !error && done < message.size();) {
        const ssize_t n = ::send(fd, message.constData() + done, size_t(message.size() - done),
                                 MSG_NOSIGNAL);
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    ::close(fd);
    if (error)
        sayUnanswered(PrivateFolder::systemError(socketPath(), error));
    return !error;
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
