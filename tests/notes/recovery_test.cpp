// Notes kept at a session's end: kept in order with their file names, private, replaced
// whole by the next keeping, and gone once cleared.
#include "notes/core/recovery.h"
#include "platform/core/apperror.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {
class Recovery : public ::testing::Test {
protected:
    void SetUp() override { qputenv("XDG_DATA_HOME", data.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }
    QStringList files() const
    {
        return QDir(recovery::folder()).entryList(QDir::Files | QDir::Hidden);
    }
    ScratchFolder data;
};

TEST_F(Recovery, KeepsChangedNotesUntilCleared)
{
    EXPECT_TRUE(recovery::kept().isEmpty());
    recovery::keep({{QStringLiteral("/home/u/a note.rtf"), "{\\rtf1 first}"},
                    {QStringLiteral("Untitled"), "{\\rtf1 second}"}});
    QList<recovery::Note> kept = recovery::kept();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].fileName, QStringLiteral("/home/u/a note.rtf"));
    EXPECT_EQ(kept[0].rtf, QByteArray("{\\rtf1 first}"));
    EXPECT_EQ(kept[1].fileName, QStringLiteral("Untitled"));
    EXPECT_EQ(kept[1].rtf, QByteArray("{\\rtf1 second}"));
    for (const QString &f : files())
        EXPECT_EQ(QFileInfo(QDir(recovery::folder()).filePath(f)).permissions() & 0x0FFF,
                  QFileDevice::ReadUser | QFileDevice::WriteUser)
            << f.toStdString();

    // Keeping again replaces all that was kept; keeping nothing clears.
    recovery::keep({{QStringLiteral("b.rtf"), "{\\rtf1 only}"}});
    kept = recovery::kept();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].rtf, QByteArray("{\\rtf1 only}"));
    EXPECT_EQ(files().size(), 2);  // the note and the index
    recovery::keep({});
    EXPECT_TRUE(recovery::kept().isEmpty());
    EXPECT_TRUE(files().isEmpty());
}

// The folder is the user's alone: made so, closed again when it was opened to others,
// and never another user's, whose folder is left as it is with nothing kept in it.
TEST_F(Recovery, KeepsNotesOnlyInAFolderOfTheUsersOwn)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner;
    const auto modeOf = [](const QString &path) {
        return QFileInfo(path).permissions()
            & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    recovery::keep({{QStringLiteral("a.rtf"), "{\\rtf1 a}"}});
    EXPECT_EQ(modeOf(recovery::folder()), ownerOnly);
    QFile::setPermissions(recovery::folder(),
                          ownerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther);
    recovery::keep({{QStringLiteral("b.rtf"), "{\\rtf1 b}"}});
    EXPECT_EQ(modeOf(recovery::folder()), ownerOnly);

    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another user can only be made as root";
    recovery::clear();
    ASSERT_EQ(::chown(QFile::encodeName(recovery::folder()).constData(), 65534, 65534), 0);
    try {
        recovery::keep({{QStringLiteral("c.rtf"), "{\\rtf1 c}"}});
        ADD_FAILURE() << "kept in another user's folder";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file ") + recovery::folder());
    }
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(Recovery, ClearForgetsAll)
{
    recovery::keep({{QStringLiteral("a.rtf"), "{\\rtf1 a}"}});
    recovery::clear();
    EXPECT_TRUE(recovery::kept().isEmpty());
    EXPECT_TRUE(files().isEmpty());
}
}  // namespace
