// Loading menu files into the menu table.
#include "launcher/common/programstate.h"
#include "launcher/menus/core/menufile.h"
#include "platform/core/apperror.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace {
// This is the exact box text for a menu file that is not there.
const QString kNoFile = QStringLiteral("I Can`t find the ConFig File Check Full Path!");

class MenuFileLoad : public testing::Test {
protected:
    ProgramStateScope state;
    ScratchFolder dir;
    ScriptedDialogs boxes;
};
}  // namespace

TEST_F(MenuFileLoad, MissingFileOrFolderChangesNothing)
{
    LoadMenuFile(dir.write(QStringLiteral("a.ini"), MenuFixture().bytes()));
    for (const QString &path : {dir.file(QStringLiteral("none.ini")), dir.path()}) {
        LoadMenuFile(path);
        EXPECT_EQ(menuTable().path(), dir.file(QStringLiteral("a.ini")));
        EXPECT_EQ(menuTable().line(4), QStringLiteral("G1"));
    }
    ASSERT_EQ(boxes.asked().size(), 2);
    EXPECT_EQ(boxes.asked()[0].text, kNoFile);
    EXPECT_EQ(boxes.asked()[0].caption, QStringLiteral("Quorvel Start, Saying!"));
}

TEST_F(MenuFileLoad, ShortLongAndLfOnlyFilesLoadWithoutAMessage)
{
    // A short file leaves the lines it lacks empty, up to the last line, 453.
    LoadMenuFile(dir.write(QStringLiteral("short.ini"), "first\r\nRun\r\n"));
    EXPECT_EQ(menuTable().line(2), QStringLiteral("Run"));
    EXPECT_EQ(menuTable().line(453), QString());

    LoadMenuFile(
        dir.write(QStringLiteral("long.ini"), MenuFixture().bytes() + "extra\r\nmore\r\n"));
    EXPECT_EQ(menuTable().line(453), QStringLiteral("Title 4"));
    EXPECT_FALSE(menuTable().toFileBytes().contains("extra"));

    // Lines end only at CR LF, so a file with bare LF endings is one line holding all its bytes.
    LoadMenuFile(dir.write(QStringLiteral("lf.ini"), "a\nb\nc\n"));
    EXPECT_EQ(menuTable().rawLine(1), QByteArray("a\nb\nc\n"));
    EXPECT_EQ(menuTable().line(2), QString());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(MenuFileLoad, UnchangedLinesWriteBackByteForByte)
{
    // Line 1 in Windows-1252 and a record line that is not valid UTF-8.
    const QByteArray original =
        MenuFixture().line(1, "Men\xfc \x80").set(3, MenuTable::GadgetName, "Caf\xe9").bytes();
    LoadMenuFile(dir.write(QStringLiteral("m.ini"), original));
    // A line that is not valid UTF-8 is read as Windows-1252, so the byte E9 reads as é.
    EXPECT_EQ(menuTable().line(MenuTable::lineOf(3, MenuTable::GadgetName)),
              QStringLiteral("Café"));
    // Setting the same text keeps the file's original bytes, so the whole file writes back
    // unchanged.
    menuTable().setLine(MenuTable::lineOf(3, MenuTable::GadgetName), QStringLiteral("Café"));
    EXPECT_EQ(menuTable().toFileBytes(), original);

    // A changed line is written as UTF-8.
    menuTable().setLine(MenuTable::lineOf(3, MenuTable::GadgetName), QStringLiteral("Thé"));
    EXPECT_EQ(menuTable().rawLine(MenuTable::lineOf(3, MenuTable::GadgetName)),
              QByteArray("Th\xc3\xa9"));
}

TEST_F(MenuFileLoad, AFileThatCannotBeReadRaisesTheSystemsIoError)
{
    // The process's own memory file exists but gives an input/output error at its start.
    const QString path = QStringLiteral("/proc/self/mem");
    try {
        LoadMenuFile(path);
        ADD_FAILURE() << "no error raised";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("I/O error 5"));
    }
    // The new path is taken before the read fails, and the error goes up as an exception with no
    // box.
    EXPECT_EQ(menuTable().path(), path);
    EXPECT_TRUE(boxes.asked().isEmpty());
}
