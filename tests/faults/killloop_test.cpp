// A process saving in a loop, killed with SIGKILL at random moments again and again:
// after every kill the file holds one whole content, keeps its private mode, and at
// most the killed save's own temporary file lies beside it, which the next save takes
// away.
#include "platform/core/savefile.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that the looper inherits this test's environment.
extern char **environ;

namespace {
constexpr int kKills = 250;

// Starts the save looper with its stdout on a pipe and returns its pid, or -1; the caller reads
// the pipe to learn that the first save is done.
pid_t startLooper(const QString &path, int *readEnd)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    // The child closes its copy of the read end, so that only the parent holds it.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray file = QFile::encodeName(path);
    char *args[] = {const_cast<char *>(QS_SAVELOOPER), const_cast<char *>(file.constData()),
                    nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, QS_SAVELOOPER, &actions, nullptr, args, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With its own write end closed, the parent's read sees end of file if the looper dies before
    // writing, rather than blocking for ever.
    close(fds[1]);
    *readEnd = fds[0];
    return pid;
}

TEST(KilledSaves, LeaveOneWholeFileAndNoPileOfTemporaries)
{
    ScratchFolder folder;
    const QString name = QStringLiteral("Tarn077.usr");
    const QByteArray first = "first\n";
    const QString path = folder.write(name, first);
    const QByteArray wholes[] = {first, QByteArray(256 * 1024, 'A') + "end\n", "B-end\n"};
    // A fixed seed gives the same kill moments on every run.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> pause(0, 15000);  // microseconds
    int damaged = 0, strays = 0, mostStrays = 0;
    for (int k = 0; k < kKills; ++k) {
        int out = -1;
        const pid_t pid = startLooper(path, &out);
        ASSERT_GT(pid, 0);
        char started = 0;
        // Waiting for the byte means the first save has finished, so every kill lands during the
        // looper's later saves.
        ASSERT_EQ(read(out, &started, 1), 1) << "the saving process did not start";
        close(out);
        usleep(useconds_t(pause(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

        const QByteArray now = folder.read(name);
        // Any content other than the starting one or one of the looper's two contents counts as
        // damage.
        if (std::find(std::begin(wholes), std::end(wholes), now) == std::end(wholes))
            ++damaged;
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // Hidden is needed because the temporary files' names start with a dot.
        QStringList others = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        others.removeOne(name);
        for (const QString &o : others)
            EXPECT_TRUE(o.startsWith(QStringLiteral(".Tarn077.usr.qssave-"))) << o.toStdString();
        strays += others.size() ? 1 : 0;
        mostStrays = std::max(mostStrays, int(others.size()));
    }
    EXPECT_EQ(damaged, 0);
    // No more than one temporary may be left at a time, since each save takes away the one a
    // killed save left.
    EXPECT_LE(mostStrays, 1);
    RecordProperty("kills", kKills);
    RecordProperty("killsLeavingATemporary", strays);

    // One more save, left to finish: nothing but the file remains.
    saveFileWhole(path, first, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    std::cout << kKills << " kills, " << strays << " left a temporary file for the next save\n";
}
}  // namespace
