/*
 * Exercises EntryStore against a real day file in a scratch folder: reload reads and sorts the
 * lines, find and entryText look up keyed lines, merge and toggleDone change them, and write saves
 * them. Each test works on "Bob.tpl" through load, which writes bytes and reloads. Written files
 * are checked for sorted order, CR LF line ends, permissions, and being left untouched when
 * nothing differs from the file that was read. The last test checks how dayfile::path finds the
 * file.
 */
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/entryline.h"
#include "launcher/planner/core/entrystore.h"
#include "platform/core/apperror.h"
#include "platform/core/filestamp.h"
#include "tests/support/scratchfolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray kDay = "1502478336";    // 14 December 2024
const QByteArray kOther = "1502543872";  // 15 December 2024

class EntryStoreTest : public ::testing::Test {
protected:
    QString dayFile() const { return folder.file("Bob.tpl"); }
    QByteArray fileText() const { return folder.read("Bob.tpl"); }
    // Writes the bytes first and then reloads, so the store holds exactly what the file now
    // contains.
    void load(const QByteArray &bytes)
    {
        folder.write("Bob.tpl", bytes);
        store.reload(dayFile());
    }
    QList<QByteArray> lines() const
    {
        QList<QByteArray> out;
        // Copies each view into its own QByteArray so the list can be compared and kept after the
        // store changes.
        for (const QByteArrayView l : store.lines())
            out.append(l.toByteArray());
        return out;
    }

    ScratchFolder folder;
    EntryStore store;
};

TEST_F(EntryStoreTest, MissingFileGivesAnEmptyStoreAndAnEmptyFileWhenWritten)
{
    // Removing the file after a load and reloading must clear the earlier lines, and writing then
    // creates an empty file.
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
    // Adding group read by hand and writing again must leave that mode as it was.
    EXPECT_EQ(int(mode & 0x00FF), 0);  // nothing for the group or others
    QFile::setPermissions(dayFile(), mode | QFileDevice::ReadGroup);
    store.write(dayFile());
    EXPECT_EQ(QFile::permissions(dayFile()), mode | QFileDevice::ReadGroup);
}

TEST_F(EntryStoreTest, ReloadSortsAFileEditedOutOfOrderAndWritesItSorted)
{
    // Lines with LF, lone CR and CR LF ends, out of key order; find returns the sorted position,
    // or -1 for a key not present.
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
    // Same text keeps the line and its done mark; new text replaces the line and drops the mark;
    // empty text deletes; a new key is inserted in sorted place.
    store.merge(entryline::key(kDay, 1, 1), QStringLiteral("Keep"));
    store.merge(entryline::key(kDay, 1, 2), QStringLiteral("Changed"));
    store.merge(entryline::key(kDay, 1, 3), QString());
    store.merge(entryline::key(kDay, 4, 12), QStringLiteral("New"));
    store.merge(entryline::key(kDay, 2, 5), QString());  // empty and absent: nothing
    store.write(dayFile());
    EXPECT_EQ(fileText(),
              "1502478336#1#01#Keep#\r\n1502478336#1#02#Changed\r\n"
              "1502478336#4#12#New\r\n1502543872#1#01#Other day#\r\n");
}

TEST_F(EntryStoreTest, MergingAWholeDayKeepsTheDaysAroundIt)
{
    load("1502412800#1#01#before\r\n1502478336#1#01#a\r\n1502478336#2#02#b\r\n"
         "1502478336#4#12#c#\r\n1502543872#1#01#after\r\n");
    // All 48 cells of the day, 4 columns by 12 rows, with text only in column 3, so the day's old
    // lines go and twelve new ones arrive.
    QList<EntryStore::Cell> cells;
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 12; ++r)
            cells.append(
                {entryline::key(kDay, c, r), c == 3 ? QStringLiteral("new %1").arg(r) : QString()});
    store.merge(cells);
    QList<QByteArray> expected{"1502412800#1#01#before"};
    for (int r = 1; r <= 12; ++r)
        expected.append(entryline::key(kDay, 3, r) + "new " + QByteArray::number(r));
    expected.append("1502543872#1#01#after");
    // Rows are written with two digits, so sortLines gives the order the store must keep.
    dayfile::sortLines(expected);
    EXPECT_EQ(lines(), expected);

    for (EntryStore::Cell &cell : cells)
        cell.text.clear();
    // Merging the same cells with all texts empty removes the day entirely and leaves the days
    // before and after it.
    store.merge(cells);
    EXPECT_EQ(lines(), (QList<QByteArray>{"1502412800#1#01#before", "1502543872#1#01#after"}));
}

TEST_F(EntryStoreTest, AStoreTheFileHoldsAlreadyIsNotWrittenAgain)
{
    load("1502478336#1#01#a#\r\n1502478336#2#01#b\r\n");
    const FileStamp before = fileStamp(dayFile());
    // Merging the same text keeps the line as it is, so write finds nothing changed and the file
    // stamp stays the same.
    store.merge(entryline::key(kDay, 1, 1), QStringLiteral("a"));  // unchanged, done mark kept
    store.write(dayFile());
    EXPECT_EQ(fileStamp(dayFile()), before);

    // The same lines, but the file is no longer what was read: written.
    folder.write("Bob.tpl", "1502478336#1#01#a#\r\n");
    store.write(dayFile());
    EXPECT_EQ(fileText(), "1502478336#1#01#a#\r\n1502478336#2#01#b\r\n");

    // A file out of order or with other line ends is written in order with CR LF.
    load("1502478336#2#01#b\n1502478336#1#01#a\n");
    store.write(dayFile());
    EXPECT_EQ(fileText(), "1502478336#1#01#a\r\n1502478336#2#01#b\r\n");

    // A missing file is written, even empty.
    QFile::remove(dayFile());
    store.reload(dayFile());
    store.write(dayFile());
    EXPECT_TRUE(QFile::exists(dayFile()));
}

TEST_F(EntryStoreTest, AFileChangedBehindTheStoreIsReadAgain)
{
    load("1502478336#1#01#a\r\n");
    store.write(dayFile());  // nothing to write
    folder.write("Bob.tpl", "1502478336#1#01#changed\r\n1502478336#1#02#added\r\n");
    store.reload(dayFile());
    EXPECT_EQ(lines(), (QList<QByteArray>{"1502478336#1#01#changed", "1502478336#1#02#added"}));
}

TEST_F(EntryStoreTest, NewLinesGoInOrderAmongNegativeAndHandMadeLines)
{
    // A line with no key, a line with a negative key and a line with a key but no text; merging
    // must keep all three and keep every line in sortLines order.
    load("junk without key\r\n-2145320960#1#01#2044\r\n1502478336#2#\r\n");
    store.merge(entryline::key("0002162688", 1, 1), QStringLiteral("1980"));
    store.merge(entryline::key(kDay, 2, 1), QStringLiteral("x"));
    QList<QByteArray> sorted = lines();
    dayfile::sortLines(sorted);
    EXPECT_EQ(lines(), sorted);
    EXPECT_EQ(lines().size(), 5);  // the hand-made lines are kept
    EXPECT_TRUE(lines().contains("junk without key"));
    EXPECT_TRUE(lines().contains("1502478336#2#"));
}

TEST_F(EntryStoreTest, TogglingTwiceGivesTheLineBack)
{
    load("1502478336#2#03#Report\r\n1502478336#2#04#Room ##\r\n");
    // toggleDone adds or removes one trailing "#"; on "Room ##" it removes one, and it returns
    // false when the key is absent.
    ASSERT_TRUE(store.toggleDone("1502478336#2#03#"));
    EXPECT_EQ(lines()[0], QByteArray("1502478336#2#03#Report#"));
    ASSERT_TRUE(store.toggleDone("1502478336#2#03#"));
    EXPECT_EQ(lines()[0], QByteArray("1502478336#2#03#Report"));
    ASSERT_TRUE(store.toggleDone("1502478336#2#04#"));
    EXPECT_EQ(lines()[1], QByteArray("1502478336#2#04#Room #"));
    EXPECT_FALSE(store.toggleDone("1502478336#2#05#"));
}

TEST_F(EntryStoreTest, SecondLineWithTheSameKeyIsNeverLost)
{
    load("1502478336#1#01#first\r\n1502478336#1#01#second\r\n");
    // With two lines under one key, find and entryText see the first, and merging empty text
    // removes only that one.
    EXPECT_EQ(store.entryText(store.find("1502478336#1#01#")), QStringLiteral("first"));
    store.merge(entryline::key(kDay, 1, 1), QString());
    EXPECT_EQ(lines(), QList<QByteArray>{"1502478336#1#01#second"});
}

TEST_F(EntryStoreTest, UnreadableAndUnwritableFilesRaiseTheFileErrors)
{
    // A folder in the day file's place can be neither read nor replaced, whoever runs.
    QDir().mkpath(dayFile());
    try {
        store.reload(dayFile());
        FAIL() << "a folder was read as a day file";
    } catch (const AppError &e) {
        // Reading a folder fails with the open message, writing fails with the create message, and
        // the folder stays in place.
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
    // Without a matching file the path is the base plus name plus ".tpl"; an existing file
    // differing only in case is used instead, and a name holding a path is refused.
    EXPECT_EQ(dayfile::path(base, QStringLiteral("Bob")), base + QStringLiteral("Bob.tpl"));
    folder.write("bob.TPL", "");
    EXPECT_EQ(dayfile::path(base, QStringLiteral("Bob")), base + QStringLiteral("bob.TPL"));
    EXPECT_THROW(dayfile::path(base, QStringLiteral("../x")), AppError);
}

}  // namespace
