#include "platform/ui/sessionend.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

const int SessionEnd::kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

namespace {
int pipeEnds[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler
struct sigaction previous[3];

void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full socket already holds a request to end: a lost byte loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}
}  // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    Q_ASSERT(pipeEnds[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0)
        qFatal("SessionEnd: no socket pair");
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::readSignals);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Qt asks for a direct connection: the request must be answered before it returns.
        connect(
            app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { Q_EMIT commitRequested(); }, Qt::DirectConnection);
    }
}

SessionEnd::~SessionEnd()
{
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void SessionEnd::readSignals()
{
    unsigned char bytes[16];
    const ssize_t n = ::read(pipeEnds[0], bytes, sizeof bytes);
    // The first signal starts the end; later ones find it under way.
    if (n > 0 && !ending_) {
        ending_ = true;
        Q_EMIT endRequested(bytes[0]);
    }
}
