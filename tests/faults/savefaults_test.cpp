// Saves that meet real faults (a failing write, sync, close, open or rename; a full
// file system; a folder or a read-only file in the way) keep the old file byte for
// byte, raise the writer's error, leave no temporary file, and the next save works.
#include "platform/core/apperror.h"
#include "platform/core/savefile.h"
#include "tests/faults/faultpoint.h"
#include "tests/faults/writers.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kOld = "old content, kept whole\r\n";

// The writer's outcome: its error message, or "" when it saved.
QString attempt(const Writer &w, const QString &path)
{
    try {
        w.save(path);
        return {};
    } catch (const AppError &e) {
        return e.message();
    }
}

QString expectedError(const Writer &w, const QString &path)
{
    return w.errorFormat.arg(path);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

struct Fault {
    const char *point;
    int errnum;
    int nth;
    const char *what;
};

const Fault kFaults[] = {
    {"posix/io/rw/write", ENOSPC, 1, "no space at the first write"},
    {"posix/io/rw/write", EDQUOT, 1, "over quota"},
    {"posix/io/rw/write", EIO, 1, "an I/O error"},
    {"posix/io/sync/fsync", EIO, 1, "the file's sync failing"},
    {"posix/io/sync/fsync", ENOSPC, 1, "no space found at the sync"},
    {"posix/io/oc/close", EDQUOT, 1, "quota found at the close"},
    {"posix/io/oc/open", EACCES, 1, "a folder that cannot be written"},
    {"posix/io/oc/open", EROFS, 1, "a read-only file system"},
    {"posix/io/dir/rename", EIO, 1, "the rename failing"},
};

class SaveFaults : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override
    {
        QString why;
        if (faultsInjectable(&why))
            return;
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << why.toStdString();
        GTEST_SKIP() << why.toStdString();
    }
    ScratchFolder folder;
};

TEST_P(SaveFaults, KeepTheOldFileReportTheErrorAndGoOn)
{
    const Writer &w = GetParam();
    // A first save, unhindered, so that what the writer sets up once is done.
    ASSERT_EQ(attempt(w, folder.file(QString::fromLatin1(w.name))), QString());
    const QString path = folder.write(QString::fromLatin1(w.name), kOld);
    for (const Fault &f : kFaults) {
        SCOPED_TRACE(f.what);
        QString outcome;
        int failures = 0;
        {
            FaultPoint fault(f.point, f.errnum, f.nth);
            outcome = attempt(w, path);
            failures = fault.failures();
        }
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(outcome, expectedError(w, path));
        EXPECT_EQ(folder.read(QString::fromLatin1(w.name)), kOld);
        EXPECT_EQ(entries(folder.path()), QStringList{QString::fromLatin1(w.name)});
    }
    // A short write is no failure: the rest follows.
    {
        FaultPoint reduced("posix/io/rw/write/reduce", 0);
        EXPECT_EQ(attempt(w, path), QString());
    }
    const QByteArray written = folder.read(QString::fromLatin1(w.name));
    EXPECT_NE(written, kOld);
    EXPECT_EQ(attempt(w, path), QString());
    EXPECT_EQ(folder.read(QString::fromLatin1(w.name)), written);
    EXPECT_EQ(entries(folder.path()), QStringList{QString::fromLatin1(w.name)});
}

// Faults of the file system itself, no injection: a folder where the file should be,
// a file whose owner may not write (refused also for root), a folder that is gone
// (which the position file makes).
TEST(SaveRefusals, LeaveWhatIsThereAndReportTheError)
{
    for (const Writer &w : allWriters()) {
        SCOPED_TRACE(w.name);
        ScratchFolder folder;
        const QString name = QString::fromLatin1(w.name);
        const QString path = folder.file(name);
        QDir().mkpath(path);
        EXPECT_EQ(attempt(w, path), expectedError(w, path));
        EXPECT_TRUE(QFileInfo(path).isDir());
        QDir().rmdir(path);

        folder.write(name, kOld);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        EXPECT_EQ(attempt(w, path), expectedError(w, path));
        EXPECT_EQ(folder.read(name), kOld);

        const QString gone = folder.file(QStringLiteral("gone/") + name);
        EXPECT_EQ(attempt(w, gone), w.makesFolder ? QString() : expectedError(w, gone));
        EXPECT_EQ(entries(folder.path()).size(), w.makesFolder ? 2 : 1);
    }
}

// The new file's mode: the one asked for, else the old file's, else 0666 less the umask.
TEST(SaveModes, FollowTheAskedTheOldOrTheUmask)
{
    ScratchFolder folder;
    const auto modeOf = [](const QString &path) {
        struct stat st {};
        stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    const mode_t before = umask(027);
    const QString fresh = folder.file(QStringLiteral("fresh"));
    saveFileWhole(fresh, "x");
    EXPECT_EQ(modeOf(fresh), 0640u);
    chmod(QFile::encodeName(fresh).constData(), 0604);
    saveFileWhole(fresh, "y");
    EXPECT_EQ(modeOf(fresh), 0604u);
    saveFileWhole(fresh, "z", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(modeOf(fresh), 0600u);
    umask(before);
    EXPECT_EQ(folder.read(QStringLiteral("fresh")), QByteArray("z"));
}

// What each writer makes of a new file: the planner's files and the box's place are the
// user's alone whatever the umask; menus and notes follow it.
TEST(SaveModes, PrivateFilesAreTheOwnersAloneWhateverTheUmask)
{
    const QStringList ownerOnly{QStringLiteral("Tarn.tpl"), QStringLiteral("Tarn077.usr"),
                                QStringLiteral("quorvel-prefs.ini")};
    const mode_t before = umask(0);
    for (const Writer &w : allWriters()) {
        SCOPED_TRACE(w.name);
        ScratchFolder folder;
        const QString path = folder.file(QString::fromLatin1(w.name));
        EXPECT_EQ(attempt(w, path), QString());
        struct stat st {};
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777,
                  ownerOnly.contains(QString::fromLatin1(w.name)) ? 0600u : 0666u);
    }
    umask(before);
}

// Links in a file's place. A save writes through a link only where the link and the
// file it names are the user's own; another user's link (planted in a folder both may
// write) or a link to another user's file is refused with the writer's error, and
// neither the link nor the file it names changes.
TEST(SaveLinks, WriteThroughOnlyTheUsersOwnLinks)
{
    if (geteuid() != 0) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "links of another user can only be made as root";
        GTEST_SKIP() << "links of another user can only be made as root";
    }
    const uid_t other = 65534;
    const auto own = [](const QString &path, uid_t uid) {
        return lchown(QFile::encodeName(path).constData(), uid, gid_t(-1)) == 0;
    };
    struct Case {
        const char *what;
        uid_t linkOwner;
        uid_t targetOwner;
        bool writtenThrough;
    };
    const Case cases[] = {
        {"the user's link to the user's file", 0, 0, true},
        {"another user's link to the user's file", other, 0, false},
        {"the user's link to another user's file", 0, other, false},
    };
    for (const Writer &w : allWriters()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.what);
            ScratchFolder folder;
            const QString name = QString::fromLatin1(w.name);
            const QString target = folder.write(QStringLiteral("elsewhere/precious"), kOld);
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                      | QFile::WriteOther);
            const QString path = folder.file(name);
            ASSERT_TRUE(QFile::link(target, path));
            ASSERT_TRUE(own(path, c.linkOwner) && own(target, c.targetOwner));

            const QString outcome = attempt(w, path);
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
            if (c.writtenThrough) {
                EXPECT_EQ(outcome, QString());
                EXPECT_NE(folder.read(QStringLiteral("elsewhere/precious")), kOld);
            } else {
                EXPECT_EQ(outcome, expectedError(w, path));
                EXPECT_EQ(folder.read(QStringLiteral("elsewhere/precious")), kOld);
                EXPECT_EQ(entries(folder.file(QStringLiteral("elsewhere"))),
                          QStringList{QStringLiteral("precious")});
            }
            EXPECT_EQ(entries(folder.path()), QStringList({QStringLiteral("elsewhere"), name}));
        }
    }
}

// Files saved together: a file that cannot be written, or a write, open or rename that
// fails part-way, leaves the files not yet renamed as they were and no temporary file.
TEST(SaveTogether, AllOrTheOnesBeforeTheFailureAndNoLeftovers)
{
    ScratchFolder folder;
    const QStringList names{QStringLiteral("a.ini"), QStringLiteral("sub/b.bmp"),
                            QStringLiteral("c.ini")};
    const auto files = [&](const QByteArray &content) {
        QList<WholeFile> out;
        for (const QString &name : names)
            out.append({folder.file(name), content + name.toUtf8()});
        return out;
    };
    const auto contents = [&] {
        QByteArrayList out;
        for (const QString &name : names)
            out << folder.read(name);
        return out;
    };
    for (const QString &name : names)
        folder.write(name, kOld);
    const QByteArrayList old = contents();
    const auto leftovers = [&] {
        return entries(folder.path()).size() + entries(folder.file(QStringLiteral("sub"))).size();
    };

    // The last file is read-only: refused before anything is written.
    QFile::setPermissions(folder.file(names[2]), QFile::ReadOwner);
    EXPECT_THROW(saveFilesWhole(files("new ")), AppError);
    EXPECT_EQ(contents(), old);
    QFile::setPermissions(folder.file(names[2]), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_THROW(saveFilesWhole({{folder.file(names[0]), "x"}, {folder.file(names[0]), "y"}}),
                 AppError)
        << "the same file twice";
    EXPECT_EQ(contents(), old);

    QString why;
    if (faultsInjectable(&why)) {
        const struct {
            const char *point;
            int nth;
            int renamed;
        } cases[] = {
            {"posix/io/rw/write", 2, 0},
            {"posix/io/rw/write", 3, 0},
            {"posix/io/oc/open", 2, 0},
            {"posix/io/dir/rename", 2, 1},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.point) + " #" + std::to_string(c.nth));
            for (const QString &name : names)
                folder.write(name, kOld);
            {
                FaultPoint fault(c.point, EIO, c.nth);
                EXPECT_THROW(saveFilesWhole(files("new ")), AppError);
                EXPECT_EQ(fault.failures(), 1);
            }
            const QByteArrayList now = contents();
            for (int i = 0; i < names.size(); ++i)
                EXPECT_EQ(now[i] == kOld, i >= c.renamed) << qPrintable(names[i]);
            EXPECT_EQ(leftovers(), 4);
        }
    } else if (qEnvironmentVariableIsSet("CI")) {
        ADD_FAILURE() << why.toStdString();
    }

    saveFilesWhole(files("new "));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(contents()[i], "new " + names[i].toUtf8());
    EXPECT_EQ(leftovers(), 4);
}

// A small tmpfs filled up: the write of a few bytes meets a real "no space left".
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        if (mount("qs-full", folder.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                  "size=64k,mode=0700")
            != 0) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << "cannot mount a tmpfs as root: " << strerror(errno);
            GTEST_SKIP() << "cannot mount a tmpfs here: " << strerror(errno);
        }
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            umount2(folder.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    // Fills what is left of the file system.
    void fill()
    {
        QFile filler(folder.file(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    ScratchFolder folder;
    bool mounted = false;
};

TEST_F(FullDisk, EveryWriterKeepsItsOldFile)
{
    for (const Writer &w : allWriters())
        folder.write(QString::fromLatin1(w.name), kOld);
    fill();
    for (const Writer &w : allWriters()) {
        SCOPED_TRACE(w.name);
        const QString path = folder.file(QString::fromLatin1(w.name));
        EXPECT_EQ(attempt(w, path), expectedError(w, path));
        EXPECT_EQ(folder.read(QString::fromLatin1(w.name)), kOld);
    }
    EXPECT_EQ(entries(folder.path()).size(), qsizetype(allWriters().size() + 1));
    QFile::remove(folder.file(QStringLiteral("filler")));
    for (const Writer &w : allWriters()) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(attempt(w, folder.file(QString::fromLatin1(w.name))), QString());
        EXPECT_NE(folder.read(QString::fromLatin1(w.name)), kOld);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFaults, ::testing::ValuesIn(allWriters()),
                         [](const auto &param) {
                             QString n = QString::fromLatin1(param.param.name);
                             n.replace(QLatin1Char('.'), QLatin1Char('_')).remove(QLatin1Char('-'));
                             return n.toStdString();
                         });
}  // namespace
