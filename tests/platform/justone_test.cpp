// The single-instance guard between two starts of one program: the later start finds
// the name taken and hands the files it was given to the first, names of any kind
// arriving whole; one first process per program, user and graphical session. The
// meeting point lies in a folder of the user's alone, and neither end deals with a
// process of another user.
#include "platform/ui/justone.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {
QString uniqueName()
{
    return QStringLiteral("justone-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Sets an environment variable for one scope, or unsets it for a null value.
class EnvOverride {
public:
    EnvOverride(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvOverride()
    {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    bool had_;
    QByteArray saved_;
};

// A runtime folder and a cache of the test's own, so that no test meets another's guard.
class Guard : public ::testing::Test {
protected:
    Guard()
        : runtime_("XDG_RUNTIME_DIR", QFile::encodeName(scratch.file(QStringLiteral("run")))),
          cache_("XDG_CACHE_HOME", QFile::encodeName(scratch.file(QStringLiteral("cache"))))
    {
        QDir().mkpath(scratch.file(QStringLiteral("run")));
        QFile::setPermissions(scratch.file(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ScratchFolder scratch;

private:
    EnvOverride runtime_, cache_;
};

int unixSocket(const QString &path, sockaddr_un *address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address->sun_path, bytes.constData(), size_t(bytes.size()));
    return ::socket(AF_UNIX, SOCK_STREAM, 0);
}

// Runs body in a child process as uid and gid 65534; its exit status.
template <typename Body>
int asAnotherUser(Body body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool needsRoot()
{
    return ::geteuid() != 0;
}
#define SKIP_UNLESS_ROOT()                                                                         \
    do {                                                                                           \
        if (needsRoot()) {                                                                         \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                FAIL() << "acting as another user needs root";                                     \
            GTEST_SKIP() << "acting as another user needs root";                                   \
        }                                                                                          \
    } while (0)

TEST_F(Guard, LaterStartHandsItsFilesToTheFirst)
{
    const QString name = uniqueName();
    TJustOne32 first(name);
    ASSERT_TRUE(first.isFirst());
    QSignalSpy activated(&first, &TJustOne32::activationRequested);
    QSignalSpy files(&first, &TJustOne32::filesRequested);

    TJustOne32 later(name);
    EXPECT_FALSE(later.isFirst());
    const QStringList named{QStringLiteral("/home/u/shopping list.rtf"),
                            QStringLiteral("/tmp/two\nlines %41.txt"),
                            QStringLiteral("/tmp/n\u00f6tes \u263a.txt")};
    ASSERT_TRUE(later.activateFirst(named));
    ASSERT_TRUE(files.wait(5000));
    EXPECT_EQ(activated.size(), 1);
    EXPECT_EQ(files.at(0).at(0).toStringList(), named);

    // A later start without files only brings the first forward.
    ASSERT_TRUE(later.activateFirst());
    ASSERT_TRUE(activated.wait(5000));
    EXPECT_EQ(files.size(), 1);
}

TEST_F(Guard, OneFirstPerGraphicalSession)
{
    TJustOne32 first(QStringLiteral("Guardtest"), QStringLiteral("x11 :5"));
    TJustOne32 again(QStringLiteral("Guardtest"), QStringLiteral("x11 :5"));
    TJustOne32 otherDisplay(QStringLiteral("Guardtest"), QStringLiteral("x11 :6"));
    TJustOne32 otherProgram(QStringLiteral("Othertest"), QStringLiteral("x11 :5"));
    EXPECT_TRUE(first.isFirst());
    EXPECT_FALSE(again.isFirst());
    EXPECT_TRUE(otherDisplay.isFirst());  // the same user on another display
    EXPECT_TRUE(otherProgram.isFirst());

    // A later start reaches the first one of its own session only.
    bool asked = false;
    QObject::connect(&first, &TJustOne32::activationRequested, [&] { asked = true; });
    EXPECT_TRUE(again.activateFirst());
    for (int i = 0; i < 50 && !asked; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(asked);
}

// A killed first process leaves its socket file behind; the next first one takes its
// place, and a name too long for a socket address is reached all the same.
TEST_F(Guard, AKilledFirstsSocketIsTakenOverAndLongNamesServe)
{
    const QString deep = scratch.file(QStringLiteral("run/") + QString(60, QLatin1Char('d'))
                                      + QLatin1Char('/') + QString(60, QLatin1Char('e')));
    QDir().mkpath(deep);
    QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString &runtime : {scratch.file(QStringLiteral("run")), deep}) {
        SCOPED_TRACE(runtime.toStdString());
        EnvOverride env("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString name = uniqueName();
        const QString socket = TJustOne32(name).socketPath();
        ASSERT_TRUE(socket.startsWith(runtime + QLatin1Char('/')));
        if (socket.size() < 100) {
            sockaddr_un address;
            const int stale = unixSocket(socket, &address);
            ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(stale);  // as a killed holder leaves it
        }
        TJustOne32 first(name);
        ASSERT_TRUE(first.isFirst());
        QSignalSpy activated(&first, &TJustOne32::activationRequested);
        TJustOne32 later(name);
        ASSERT_FALSE(later.isFirst());
        EXPECT_TRUE(later.activateFirst());
        EXPECT_TRUE(activated.wait(5000));
    }
}

// The runtime folder is used only where it is the user's alone; else a private folder
// in the user's cache, made so.
TEST_F(Guard, MeetsOnlyInAFolderOfTheUsersAlone)
{
    const QString run = scratch.file(QStringLiteral("run"));
    const QString cache = scratch.file(QStringLiteral("cache/QuorvelStart/instances"));
    const QString link = scratch.file(QStringLiteral("link"));
    QFile::link(run, link);
    struct Case {
        const char *what;
        QByteArray runtime;
        QFile::Permissions mode;
        QString expected;
    };
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const Case cases[] = {
        {"private", QFile::encodeName(run), ownerOnly, run},
        {"open to others", QFile::encodeName(run), ownerOnly | QFile::ExeOther, cache},
        {"a link to it", QFile::encodeName(link), ownerOnly, cache},
        {"unset", QByteArray(), ownerOnly, cache},
        {"relative", "run", ownerOnly, cache},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EnvOverride env("XDG_RUNTIME_DIR", c.runtime);
        QFile::setPermissions(run, c.mode);
        const QString socket = TJustOne32(uniqueName()).socketPath();
        EXPECT_EQ(QFileInfo(socket).absolutePath(), c.expected);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(c.expected).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);
    }
}

// Without any private folder every start runs alone, and says once why a later start
// cannot find it.
TEST_F(Guard, WithoutAPrivateFolderEachStartRunsAloneAndSaysWhy)
{
    EnvOverride runtime("XDG_RUNTIME_DIR", "/dev/null");
    EnvOverride cache("XDG_CACHE_HOME", "/dev/null/cache");
    const QString name = uniqueName();
    testing::internal::CaptureStderr();
    TJustOne32 first(name);
    TJustOne32 later(name);
    const bool handedOver = later.activateFirst();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(first.isFirst());
    EXPECT_TRUE(later.isFirst());
    EXPECT_FALSE(handedOver);
    EXPECT_TRUE(first.socketPath().isEmpty());
    const std::string line =
        "a later start cannot find this one and will open a window of its own: /dev/null/cache";
    size_t count = 0;
    for (size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << said;  // once for each
}

// A process of another user that reaches the first one's socket (here: the folder was
// opened to it afterwards) is not heard.
TEST_F(Guard, AnotherUsersCallerIsNotHeard)
{
    SKIP_UNLESS_ROOT();
    TJustOne32 first(uniqueName());
    ASSERT_TRUE(first.isFirst());
    QSignalSpy activated(&first, &TJustOne32::activationRequested);
    const QString socket = first.socketPath();
    for (QString dir = QFileInfo(socket).absolutePath(); dir.startsWith(scratch.path());
         dir = QFileInfo(dir).absolutePath())
        ::chmod(QFile::encodeName(dir).constData(), 0755);
    ::chmod(QFile::encodeName(socket).constData(), 0777);
    const int status = asAnotherUser([&] {
        sockaddr_un address;
        const int fd = unixSocket(socket, &address);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return 1;
        return ::write(fd, "activate\n", 9) == 9 ? 0 : 2;
    });
    ASSERT_EQ(status, 0) << "the other user could not reach the socket";
    EXPECT_FALSE(activated.wait(300));
}

// A process of another user listening where the first one should (here: it put its
// socket there while it still had the rights) is told nothing: the later start checks
// whom it reached, and goes on as a window of its own.
TEST_F(Guard, ASquatterOnTheSocketIsToldNothing)
{
    SKIP_UNLESS_ROOT();
    const QString name = uniqueName();
    TJustOne32 first(name);
    ASSERT_TRUE(first.isFirst());
    const QString socket = first.socketPath();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t squatter = ::fork();
    ASSERT_GE(squatter, 0);
    if (squatter == 0) {
        sockaddr_un address;
        const int fd = unixSocket(socket, &address);
        ::unlink(address.sun_path);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::setgid(65534) != 0 || ::setuid(65534) != 0 || ::listen(fd, 4) != 0)
            ::_exit(90);
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(91);
        const int caller = ::accept(fd, nullptr, nullptr);
        char heard[64];
        ::_exit(caller >= 0 && ::read(caller, heard, sizeof heard) == 0 ? 0 : 1);
    }
    char r;
    ASSERT_EQ(::read(ready[0], &r, 1), 1);
    TJustOne32 later(name);
    ASSERT_FALSE(later.isFirst());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(later.activateFirst({QStringLiteral("/home/u/secret.rtf")}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("belongs to another user"), std::string::npos) << said;
    int status = 0;
    ASSERT_EQ(::waitpid(squatter, &status, 0), squatter);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the squatter heard something, or could not listen";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(JustOne, TheSessionIsTheDisplayWithoutItsScreen)
{
    EnvOverride display("DISPLAY", ":7.1");
    EnvOverride wayland("WAYLAND_DISPLAY", "wayland-1");
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("xcb")), QStringLiteral("x11 :7"));
    qputenv("DISPLAY", "host:7");
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("xcb")), QStringLiteral("x11 host:7"));
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("wayland")),
              QStringLiteral("wayland wayland-1"));
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("offscreen")),
              QStringLiteral("offscreen"));
}
}  // namespace
