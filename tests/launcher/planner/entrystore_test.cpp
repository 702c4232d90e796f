#include "launcher/planner/dayfile.h"
#include "launcher/planner/entryline.h"
#include "launcher/planner/entrystore.h"
#include "platform/apperror.h"
#include "tests/support/scratchfolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray kDay = "1502478336";  // 14 December 2024
const QByteArray kOther = "1502543872";  // 15 December 2024

class EntryStoreTest : public ::testing::Test {
protected:
    QString dayFile() const { return folder.file("Bob.tpl"); }
    QByteArray fileText() const { return folder.read("Bob.tpl"); }
    void load(const QByteArray &bytes)
    {
        folder.write("Bob.tpl", bytes);
        store.reload(dayFile());
    }

    ScratchFolder folder;
    EntryStore store;
};

TEST_F(EntryStoreTest, MissingFileGivesAnEmptyStoreAndAnEmptyFileWhenWritten)
{
    load("1502478336#1#01#x\r\n");
    QFile::remove(dayFile());
    store.reload(dayFile());
    EXPECT_TRUE(store.lines().isEmpty());
    store.write(dayFile());
    EXPECT_TRUE(QFile::exists(dayFile()));
    EXPECT_EQ(fileText(), QByteArray());
}

TEST_F(EntryStoreTest, NewDayFilesArePrivateAndExistingOnesKeepTheirMode)
{
    store.setLines({"1502478336#1#01#a"});
    store.write(dayFile());
    const auto mode = QFile::permissions(dayFile());
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(int(mode & 0x00FF), 0);  // nothing for the group or others
    QFile::setPermissions(dayFile(), mode | QFileDevice::ReadGroup);
    store.write(dayFile());
    EXPECT_EQ(QFile::permissions(dayFile()), mode | QFileDevice::ReadGroup);
}

TEST_F(EntryStoreTest, ReloadSortsAFileEditedOutOfOrderAndWritesItSorted)
{
    load("1502543872#1#01#b\n1502478336#3#02#C\r1502478336#1#01#a\r\n");
    EXPECT_EQ(store.find("1502478336#1#01#"), 0);
    EXPECT_EQ(store.find("1502478336#3#02#"), 1);
    EXPECT_EQ(store.find("1502543872#1#01#"), 2);
    EXPECT_EQ(store.find("1502478336#2#01#"), -1);
    store.write(dayFile());
    EXPECT_EQ(fileText(), "1502478336#1#01#a\r\n1502478336#3#02#C\r\n1502543872#1#01#b\r\n");
}

TEST_F(EntryStoreTest, MergeRulesForEachCellState)
{
    load("1502478336#1#01#Keep#\r\n1502478336#1#02#Change#\r\n1502478336#1#03#Drop\r\n"
         "1502543872#1#01#Other day#\r\n");
    store.merge(entryline::key(kDay, 1, 1), QStringLiteral("Keep"));
    store.merge(entryline::key(kDay, 1, 2), QStringLiteral("Changed"));
    store.merge(entryline::key(kDay, 1, 3), QString());
    store.merge(entryline::key(kDay, 4, 12), QStringLiteral("New"));
    store.merge(entryline::key(kDay, 2, 5), QString());  // empty and absent: nothing
    store.write(dayFile());
    EXPECT_EQ(fileText(), "1502478336#1#01#Keep#\r\n1502478336#1#02#Changed\r\n"
                          "1502478336#4#12#New\r\n1502543872#1#01#Other day#\r\n");
}

TEST_F(EntryStoreTest, NewLinesGoInOrderAmongNegativeAndHandMadeLines)
{
    load("junk without key\r\n-2145320960#1#01#2044\r\n1502478336#2#\r\n");
    store.merge(entryline::key("0002162688", 1, 1), QStringLiteral("1980"));
    store.merge(entryline::key(kDay, 2, 1), QStringLiteral("x"));
    QList<QByteArray> sorted = store.lines();
    dayfile::sortLines(sorted);
    EXPECT_EQ(store.lines(), sorted);
    EXPECT_EQ(store.lines().size(), 5);  // the hand-made lines are kept
    EXPECT_TRUE(store.lines().contains("junk without key"));
    EXPECT_TRUE(store.lines().contains("1502478336#2#"));
}

TEST_F(EntryStoreTest, TogglingTwiceGivesTheLineBack)
{
    load("1502478336#2#03#Report\r\n1502478336#2#04#Room ##\r\n");
    ASSERT_TRUE(store.toggleDone("1502478336#2#03#"));
    EXPECT_EQ(store.lines()[0], QByteArray("1502478336#2#03#Report#"));
    ASSERT_TRUE(store.toggleDone("1502478336#2#03#"));
    EXPECT_EQ(store.lines()[0], QByteArray("1502478336#2#03#Report"));
    ASSERT_TRUE(store.toggleDone("1502478336#2#04#"));
    EXPECT_EQ(store.lines()[1], QByteArray("1502478336#2#04#Room #"));
    EXPECT_FALSE(store.toggleDone("1502478336#2#05#"));
}

TEST_F(EntryStoreTest, SecondLineWithTheSameKeyIsNeverLost)
{
    load("1502478336#1#01#first\r\n1502478336#1#01#second\r\n");
    EXPECT_EQ(store.entryText(store.find("1502478336#1#01#")), QStringLiteral("first"));
    store.merge(entryline::key(kDay, 1, 1), QString());
    EXPECT_EQ(store.lines(), QList<QByteArray>{"1502478336#1#01#second"});
}

TEST_F(EntryStoreTest, UnreadableAndUnwritableFilesRaiseTheFileErrors)
{
    // A folder in the day file's place can be neither read nor replaced, whoever runs.
    QDir().mkpath(dayFile());
    try {
        store.reload(dayFile());
        FAIL() << "a folder was read as a day file";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file ") + dayFile());
    }
    store.setLines({"1502478336#1#01#a"});
    try {
        store.write(dayFile());
        FAIL() << "a folder was replaced by a day file";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file ") + dayFile());
    }
    EXPECT_TRUE(QFileInfo(dayFile()).isDir());
}

TEST(DayFilePath, MatchesAnExistingFileRegardlessOfCaseAndRefusesPathNames)
{
    ScratchFolder folder;
    const QString base = folder.path() + QLatin1Char('/');
    EXPECT_EQ(dayfile::path(base, QStringLiteral("Bob")), base + QStringLiteral("Bob.tpl"));
    folder.write("bob.TPL", "");
    EXPECT_EQ(dayfile::path(base, QStringLiteral("Bob")), base + QStringLiteral("bob.TPL"));
    EXPECT_THROW(dayfile::path(base, QStringLiteral("../x")), AppError);
}

}  // namespace
