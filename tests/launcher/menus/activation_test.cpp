// A plain click on a gadget: Run finds the program and starts it in its own folder,
// Menu loads another menu, anything else does nothing.
#include "launcher/common/programstate.h"
#include "launcher/menus/core/activation.h"
#include "platform/core/apperror.h"
#include "platform/core/processstarter.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/seamoverride.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// These are the exact box texts that a failed Run and a failed Menu must show; the tests compare
// them character for character.
const QString kNoExe = QStringLiteral("I Can`t find the Exe File, Please Check Full Path!");
const QString kNoIni = QStringLiteral("I Can`t find the ini File, Please Check Full Path!");

// One record is made for each call that reached the starter seam, so a test can count the starts
// and see the folder each ran in.
struct Started {
    QString program;
    QString folder;
    QString cwd;  // the process's working folder at the start
};

// Each test runs with the scratch folder as the process's current folder, because relative gadget
// paths resolve against it and a Run moves it to the program's folder.
class Activation : public ::testing::Test {
protected:
    void SetUp() override { QDir::setCurrent(scratch.path()); }
    // Puts back the folder saved when the fixture was built, before SetUp changed it, so a folder
    // that a Run moved to does not outlast the test.
    void TearDown() override { QDir::setCurrent(savedCwd); }
    // Gadget 3's start mode and files path.
    void gadget(const QString &mode, const QString &path)
    {
        menuTable().setLine(MenuTable::lineOf(3, MenuTable::StartMode), mode);
        menuTable().setLine(MenuTable::lineOf(3, MenuTable::FilesPath), path);
    }
    // A click as the main screen makes it: a program found is started.
    GadgetActivation::Kind click()
    {
        // Gadget 3's start mode line names the clicked gadget. The program is started only when
        // the result asks for it, as the main screen does, so the other kinds never reach the
        // starter.
        const GadgetActivation done = ActivateGadget(MenuTable::lineOf(3, MenuTable::StartMode));
        if (done.kind == GadgetActivation::RunProgram)
            runProgram(done.program);
        return done.kind;
    }

    ProgramStateScope state;
    ScriptedDialogs boxes;
    ScratchFolder scratch;
    QString savedCwd = QDir::currentPath();
    QList<Started> started;
    // No process is created: the seam records the program, the folder it was given and the folder
    // current at that moment, and reports success.
    SeamOverride<processstarter::Starter> starter{
        processstarter::seam(), [this](const QString &program, const QString &folder) {
            started.append({program, folder, QDir::currentPath()});
            return true;
        }};
};

TEST_F(Activation, RunStartsTheProgramInItsOwnFolder)
{
    // The space in the folder name must survive into both the folder passed on and the working
    // folder.
    const QString program = scratch.write(QStringLiteral("tools dir/my tool"), "x");
    gadget(QStringLiteral("Run"), program);
    EXPECT_EQ(click(), GadgetActivation::RunProgram);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, program);
    EXPECT_EQ(started[0].folder, scratch.file(QStringLiteral("tools dir")));
    // The working folder matching the program's folder shows it was changed before the starter was
    // called.
    EXPECT_EQ(started[0].cwd, scratch.file(QStringLiteral("tools dir")));
    EXPECT_TRUE(boxes.asked().isEmpty());

    // Nothing stops a second copy.
    click();
    EXPECT_EQ(started.size(), 2);
}

// Relative paths follow the working folder each Run leaves behind: after "sub/prog" the folder is
// sub, so "../here" reaches scratch/here and moves the folder back to scratch, where the bare
// "here" is then found.
TEST_F(Activation, RunResolvesRelativePathsAgainstTheFolderCurrentAtTheClick)
{
    const QString inSub = scratch.write(QStringLiteral("sub/prog"), "x");
    const QString bare = scratch.write(QStringLiteral("here"), "x");

    gadget(QStringLiteral("Run"), QStringLiteral("sub/prog"));
    click();
    gadget(QStringLiteral("Run"), QStringLiteral("../here"));
    click();  // now relative to sub/, the folder of the program started before
    gadget(QStringLiteral("Run"), QStringLiteral("here"));
    click();  // the bare name runs from the folder it was found in

    ASSERT_EQ(started.size(), 3);
    EXPECT_EQ(started[0].program, inSub);
    EXPECT_EQ(started[0].cwd, scratch.file(QStringLiteral("sub")));
    // The paths are compared after canonicalising, so the check holds whether or not the recorded
    // path still holds the ../ step.
    EXPECT_EQ(QFileInfo(started[1].program).canonicalFilePath(), bare);
    EXPECT_EQ(started[1].cwd, scratch.path());
    EXPECT_EQ(started[2].program, bare);
    EXPECT_EQ(started[2].cwd, scratch.path());
}

TEST_F(Activation, RunWithoutAFileReportsItAndChangesNothing)
{
    QDir(scratch.path()).mkdir(QStringLiteral("folder"));
    // These are three ways to have no file: a missing name, a folder and an empty path. Each must
    // give the same single box.
    for (const QString &path : {scratch.file(QStringLiteral("missing")),
                                scratch.file(QStringLiteral("folder")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        // The boxes are cleared for each case, so every case is counted on its own.
        boxes.clear();
        gadget(QStringLiteral("Run"), path);
        EXPECT_EQ(click(), GadgetActivation::Nothing);
        ASSERT_EQ(boxes.asked().size(), 1);
        EXPECT_EQ(boxes.asked()[0].text, kNoExe);
        EXPECT_EQ(boxes.asked()[0].caption, QStringLiteral("Quorvel Start, Reporting!"));
    }
    EXPECT_TRUE(started.isEmpty());
    // A failed Run leaves the working folder where SetUp put it.
    EXPECT_EQ(QDir::currentPath(), scratch.path());
}

TEST_F(Activation, AProgramThatFailsToStartSaysNothing)
{
    // For this test's scope, the fixture's recording starter is replaced with one that reports
    // failure; the click must neither throw nor show a box.
    const SeamOverride failing(processstarter::seam(),
                               [](const QString &, const QString &) { return false; });
    gadget(QStringLiteral("Run"), scratch.write(QStringLiteral("not a program"), "text"));
    EXPECT_NO_THROW(click());
    EXPECT_TRUE(boxes.asked().isEmpty());
}

TEST_F(Activation, MenuLoadsTheMenuFile)
{
    QByteArray other = "first\r\nNone\r\n";
    const QString path = scratch.write(QStringLiteral("other.ini"), other);
    // The relative name is found in the scratch folder, the current folder set by SetUp.
    gadget(QStringLiteral("Menu"), QStringLiteral("other.ini"));  // found in the current folder
    EXPECT_EQ(click(), GadgetActivation::MenuLoaded);
    EXPECT_EQ(menuTable().path(), path);  // whole, so a later Run cannot move it
    EXPECT_EQ(menuTable().line(1), QStringLiteral("first"));
    EXPECT_TRUE(started.isEmpty());

    // The menu on show reloads itself from disk: gadget 3 of the new table is empty.
    scratch.write(QStringLiteral("other.ini"), "changed\r\n");
    menuTable().setLine(MenuTable::lineOf(3, MenuTable::StartMode), QStringLiteral("Menu"));
    menuTable().setLine(MenuTable::lineOf(3, MenuTable::FilesPath), path);
    EXPECT_EQ(click(), GadgetActivation::MenuLoaded);
    EXPECT_EQ(menuTable().line(1), QStringLiteral("changed"));
}

TEST_F(Activation, MenuWithoutAFileReportsItAndKeepsTheTable)
{
    // A path set by hand marks the table, so the check below shows that a failed Menu leaves it as
    // it was.
    menuTable().setPath(QStringLiteral("current.ini"));
    gadget(QStringLiteral("Menu"), scratch.file(QStringLiteral("gone.ini")));
    EXPECT_EQ(click(), GadgetActivation::Nothing);
    EXPECT_EQ(boxes.messages(), QStringList{kNoIni});
    EXPECT_EQ(menuTable().path(), QStringLiteral("current.ini"));
}

TEST_F(Activation, OtherStartModesDoNothing)
{
    const QString program = scratch.write(QStringLiteral("prog"), "x");
    // Matching is exact: a wrong case, a leading or trailing space, an empty mode and None all
    // count as no mode, and neither a box nor a start follows.
    for (const char *mode : {"None", "", "run", "MENU", " Run", "Run "}) {
        SCOPED_TRACE(mode);
        gadget(QString::fromLatin1(mode), program);
        EXPECT_EQ(click(), GadgetActivation::Nothing);
    }
    EXPECT_TRUE(boxes.asked().isEmpty());
    EXPECT_TRUE(started.isEmpty());
}

TEST(FolderPart, CutsAtTheLastSlashAndKeepsTheRoot)
{
    // The root keeps its slash, so "/prog" gives "/". A name without a slash, like an empty path,
    // gives an empty folder.
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/prog", "/usr/bin"}, {"/prog", "/"}, {"/a b/c d", "/a b"},
        {"sub/prog", "sub"},           {"prog", ""},   {"", ""},
    };
    for (const auto &[path, folder] : cases)
        EXPECT_EQ(folderPart(QString::fromLatin1(path)), QString::fromLatin1(folder)) << path;
}

// A folder that cannot be entered raises AppError with the file-not-found text and leaves the
// current folder unchanged.
TEST(ChangeWorkingFolder, AMissingFolderRaisesTheFileError)
{
    const QString before = QDir::currentPath();
    try {
        changeWorkingFolder(QStringLiteral("/no/such/folder/here"));
        FAIL() << "no error raised";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File not found"));
    }
    EXPECT_EQ(QDir::currentPath(), before);
}
}  // namespace
