// Where the launcher keeps its files: a portable program folder is used where it lies;
// anywhere else the user's data folder is, seeded once from the installed sample with
// the menus' paths written for where they now are; the position file's place.
#include "launcher/common/folderchoice.h"
#include "platform/core/apperror.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using folderchoice::Places;

namespace {
class FolderChoice : public testing::Test {
protected:
    void SetUp() override
    {
        tmp.write(
            QStringLiteral("sample/ConFigs/Main.ini"),
            "line one\r\nRun\r\n@BINDIR@/Jotterly\r\nMenu\r\n@PROGDIR@/ConFigs/Tools.ini\r\n");
        tmp.write(QStringLiteral("sample/ConFigs/Pictures/star.bmp"), "BM@PROGDIR@");
        const QString tool = tmp.write(QStringLiteral("sample/Hello.sh"), "#!/bin/sh\n");
        QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(tmp.file(QStringLiteral("sample/ConFigs/Main.ini")),
                              QFileDevice::ReadOwner);
        QDir().mkpath(tmp.file(QStringLiteral("home")));
    }
    Places places() const
    {
        return {tmp.file(QStringLiteral("home")), tmp.file(QStringLiteral("data/QuorvelStart")),
                tmp.file(QStringLiteral("sample")), QStringLiteral("/opt/qs/bin")};
    }
    ScratchFolder tmp;
};
}  // namespace

TEST_F(FolderChoice, PortableFolderIsUsedWhereItLiesAndNothingIsSeeded)
{
    // Found without regard to letter case.
    tmp.write(QStringLiteral("home/configs/MAIN.INI"), "menu");
    EXPECT_EQ(folderchoice::choose(places()), places().working);
    EXPECT_FALSE(QFileInfo::exists(places().data));
}

TEST_F(FolderChoice, FirstStartElsewhereSeedsTheDataFolderForWhereItIs)
{
    const QString data = folderchoice::choose(places());
    ASSERT_EQ(data, places().data);
    EXPECT_TRUE(folderchoice::holdsStartMenu(data));
    EXPECT_EQ(tmp.read(QStringLiteral("data/QuorvelStart/ConFigs/Main.ini")),
              QStringLiteral(
                  "line one\r\nRun\r\n/opt/qs/bin/Jotterly\r\nMenu\r\n%1/ConFigs/Tools.ini\r\n")
                  .arg(data)
                  .toUtf8());
    // Only menus are written for their place; other files are copied byte for byte.
    EXPECT_EQ(tmp.read(QStringLiteral("data/QuorvelStart/ConFigs/Pictures/star.bmp")),
              "BM@PROGDIR@");
    // The user may edit what was installed read-only; the sample tool still runs.
    EXPECT_TRUE(
        QFileInfo(data + QStringLiteral("/ConFigs/Main.ini")).permission(QFileDevice::WriteOwner));
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/Hello.sh")).permission(QFileDevice::ExeOwner));
    // Nothing of the fresh copy is left beside it.
    EXPECT_EQ(QDir(tmp.file(QStringLiteral("data")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("QuorvelStart")});
}

TEST_F(FolderChoice, ExistingDataFolderIsNeverSeededAgain)
{
    // A user's edited menu stays; a folder that lost its start menu stays without one,
    // so that the start-up says so.
    tmp.write(QStringLiteral("data/QuorvelStart/ConFigs/Main.ini"), "edited");
    EXPECT_EQ(folderchoice::choose(places()), places().data);
    EXPECT_EQ(tmp.read(QStringLiteral("data/QuorvelStart/ConFigs/Main.ini")), "edited");

    QFile::remove(tmp.file(QStringLiteral("data/QuorvelStart/ConFigs/Main.ini")));
    EXPECT_EQ(folderchoice::choose(places()), places().data);
    EXPECT_FALSE(folderchoice::holdsStartMenu(places().data));
}

TEST_F(FolderChoice, WithoutAnInstalledSampleTheDataFolderIsNamedButNotMade)
{
    Places p = places();
    p.sample = tmp.file(QStringLiteral("no-sample"));
    EXPECT_EQ(folderchoice::choose(p), p.data);
    EXPECT_FALSE(QFileInfo::exists(p.data));
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("data"))));
}

TEST_F(FolderChoice, SeedThatCannotBeWrittenLeavesNoFolderBehind)
{
    // The data folder's parent is a file: nothing can be made there.
    tmp.write(QStringLiteral("data"), "a file");
    EXPECT_THROW(folderchoice::choose(places()), AppError);
    EXPECT_FALSE(QFileInfo(places().data).exists());
}

TEST_F(FolderChoice, PositionFileBesideAPortableProgramWhereItMayWriteElseInTheConfigFolder)
{
    const QString config = tmp.file(QStringLiteral("config"));
    const QString inConfig = config + QStringLiteral("/quorvel-prefs.ini");
    EXPECT_EQ(folderchoice::positionFile(tmp.path(), config, true),
              tmp.path() + QStringLiteral("/quorvel-prefs.ini"));
    EXPECT_EQ(folderchoice::positionFile(tmp.file(QStringLiteral("missing")), config, true),
              inConfig);
    // An installed launcher never writes beside itself, even where it could (as root).
    EXPECT_EQ(folderchoice::positionFile(tmp.path(), config, false), inConfig);
    if (::geteuid() != 0) {  // root may write anywhere
        const QString locked = tmp.file(QStringLiteral("locked"));
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(folderchoice::positionFile(locked, config, true), inConfig);
        QFile::setPermissions(locked,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
    }
}
