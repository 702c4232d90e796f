// The single-instance guard between two starts of one program: the later start finds
// the name taken and hands the files it was given to the first, names of any kind
// arriving whole; one first process per program, user and graphical session; a process
// of another user is not heard.
#include "platform/ui/justone.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QString uniqueName()
{
    return QStringLiteral("justone-test-") + QUuid::createUuid().toString(QUuid::Id128);
}
}  // namespace

TEST(JustOne, LaterStartHandsItsFilesToTheFirst)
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

TEST(JustOne, OneFirstPerGraphicalSession)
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

// Where no lock file can be made, the name the first process listens on decides alone.
TEST(JustOne, WithoutALockFileTheListeningNameDecides)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), temp = qgetenv("TMPDIR");
    qputenv("XDG_RUNTIME_DIR", "/dev/null");
    qputenv("TMPDIR", "/dev/null");
    const QString name = uniqueName();
    {
        TJustOne32 first(name);
        TJustOne32 later(name);
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(later.isFirst());
    }
    TJustOne32 afterTheFirstEnded(name);
    EXPECT_TRUE(afterTheFirstEnded.isFirst());
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", temp);
    if (temp.isEmpty())
        qunsetenv("TMPDIR");
}

TEST(JustOne, AnotherUsersProcessIsNotHeard)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const QString name = uniqueName();
    TJustOne32 first(name);
    ASSERT_TRUE(first.isFirst());
    QSignalSpy activated(&first, &TJustOne32::activationRequested);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        // The same name, taken by its bytes: the root's runtime folder is closed to it.
        qputenv("XDG_RUNTIME_DIR", "/dev/null");
        qputenv("TMPDIR", "/dev/null");
        TJustOne32 stranger(name);
        ::_exit(!stranger.isFirst() && stranger.activateFirst() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user's start did not reach the first";
    EXPECT_FALSE(activated.wait(300));
}

TEST(JustOne, TheSessionIsTheDisplayWithoutItsScreen)
{
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":7.1");
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("xcb")), QStringLiteral("x11 :7"));
    qputenv("DISPLAY", "host:7");
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("xcb")), QStringLiteral("x11 host:7"));
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("wayland")),
              QStringLiteral("wayland wayland-1"));
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("offscreen")),
              QStringLiteral("offscreen"));
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
    if (display.isEmpty())
        qunsetenv("DISPLAY");
    if (wayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
}
