// Type to find on the main screen: letters open the list, the arrows choose, Enter
// starts, Escape clears, and a key held while clicking still opens the editor.
#include "launcher/common/programstate.h"
#include "launcher/common/programfolder.h"
#include "launcher/common/menutable.h"
#include "launcher/menus/ui/mainscreen.h"
#include "launcher/programs/ui/typetofind.h"
#include "platform/core/processstarter.h"
#include "platform/core/screen.h"
#include "platform/ui/colorspeedbutton.h"
#include "tests/launcher/menus/menufixture.h"
#include "tests/launcher/programstatescope.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The start menu runs hammer.sh from gadget 1 and opens Tools.ini from gadget 2. Tools.ini runs
// the Säw and Sander scripts from gadgets 7 and 8. The scripts are written to disk so that their
// paths exist.
class TypeToFindTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray saw = dir.write(QStringLiteral("saw.sh"), "#!/bin/sh\n").toUtf8();
        const QByteArray sander = dir.write(QStringLiteral("sander.sh"), "#!/bin/sh\n").toUtf8();
        const QByteArray hammer = dir.write(QStringLiteral("hammer.sh"), "#!/bin/sh\n").toUtf8();
        tools = dir.file(QStringLiteral("ConFigs/Tools.ini"));
        MenuFixture start;
        start.set(1, MenuTable::StartMode, "Run").set(1, MenuTable::FilesPath, hammer);
        start.set(1, MenuTable::GadgetName, "Hammer");
        start.set(2, MenuTable::StartMode, "Menu").set(2, MenuTable::FilesPath, tools.toUtf8());
        start.set(2, MenuTable::GadgetName, "Tools");
        MenuFixture more;
        more.set(7, MenuTable::StartMode, "Run").set(7, MenuTable::FilesPath, saw);
        more.set(7, MenuTable::GadgetName, QString::fromUtf8("Säw").toUtf8());
        more.set(8, MenuTable::StartMode, "Run").set(8, MenuTable::FilesPath, sander);
        more.set(8, MenuTable::GadgetName, "Sander");
        dir.write(QStringLiteral("ConFigs/Tools.ini"), more.bytes());
        dir.write(QStringLiteral("ConFigs/Main.ini"), start.bytes());
        // The program folder is stored before the main screen is made.
        programfolder::store(dir.path());
        screen = std::make_unique<TMainForm>();
        finder = new TypeToFind(screen.get());
        // Letters typed on the main screen reach the finder only through findTyped, and a choice
        // returns to the screen through activateFound. Without these two connections, typing does
        // nothing in these tests.
        QObject::connect(screen.get(), &TMainForm::findTyped, finder, &TypeToFind::type);
        QObject::connect(finder, &TypeToFind::chosen, screen.get(), &TMainForm::activateFound);
        screen->show();
    }

    QStringList listed() const
    {
        QStringList out;
        for (int i = 0; i < finder->list()->count(); ++i)
            out << finder->list()->item(i)->text();
        return out;
    }

    // Declared first, so it is built before the windows and destroyed after them. Every window of
    // the test sees the fresh state.
    ProgramStateScope state;
    ScratchFolder dir;
    QString tools;
    SeamOverride<screeninfo::Source> screenSize{screeninfo::seam(),
                                                [] { return QSize(1024, 768); }};
    QStringList started;
    // Records the started program's file name instead of starting a process, and reports success.
    SeamOverride<processstarter::Starter> starter{
        processstarter::seam(), [this](const QString &program, const QString &) {
            started << QFileInfo(program).fileName();
            return true;
        }};
    ScriptedDialogs boxes;
    // Declared after the state, dir and seams, so it is destroyed before them.
    std::unique_ptr<TMainForm> screen;
    TypeToFind *finder = nullptr;
};
}  // namespace

TEST_F(TypeToFindTest, LettersListTheMatchesOfEveryMenuAndEnterStartsTheFirst)
{
    EXPECT_TRUE(finder->isHidden());
    QTest::keyClick(screen.get(), Qt::Key_S, Qt::NoModifier);
    ASSERT_TRUE(finder->isVisible());
    // When no window is active there may be no focus widget at all, so that case is accepted too.
    EXPECT_TRUE(finder->field()->hasFocus() || !QApplication::focusWidget());
    QTest::keyClicks(finder->field(), QStringLiteral("a"));
    // The query "sa" matches "Säw" through folding and "Sander" directly. Hammer and Tools hold no
    // "sa".
    EXPECT_EQ(listed(), (QStringList{QString::fromUtf8("Säw"), QStringLiteral("Sander")}));
    EXPECT_EQ(editstate::editKeyFlag(), 0) << "a released letter leaves no key held";

    QTest::keyClick(finder->field(), Qt::Key_Return);
    EXPECT_EQ(started, QStringList{"saw.sh"});
    EXPECT_TRUE(finder->isHidden());
    // Starting a find also shows the menu that holds the gadget, which is Tools.ini rather than
    // the start menu.
    EXPECT_EQ(menuTable().path(), tools) << "the gadget's own menu came on show";
}

TEST_F(TypeToFindTest, ArrowsChooseAndEscapeClearsWithoutLeaving)
{
    QTest::keyClick(screen.get(), Qt::Key_S, Qt::NoModifier);
    // The query "s" matches Säw, Sander and Tools, but not Hammer.
    ASSERT_EQ(finder->list()->count(), 3);  // Säw, Sander, then the s inside Tools
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(finder->field(), Qt::Key_Down);  // stays on the last
    // From row 0, three presses of Down reach row 1, then row 2, and stay on row 2.
    EXPECT_EQ(finder->list()->currentRow(), 2);
    QTest::keyClick(finder->field(), Qt::Key_Up);
    EXPECT_EQ(finder->list()->currentRow(), 1);
    QTest::keyClick(finder->field(), Qt::Key_Escape);
    EXPECT_TRUE(finder->isHidden());
    EXPECT_TRUE(finder->field()->text().isEmpty());
    EXPECT_TRUE(screen->isVisible()) << "Escape clears the search, not the main screen";
    EXPECT_TRUE(started.isEmpty());

    QTest::keyClick(screen.get(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_TRUE(listed().isEmpty());
    // With an empty list there is no current row, so Enter starts nothing.
    QTest::keyClick(finder->field(), Qt::Key_Return);  // nothing chosen, nothing started
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(TypeToFindTest, AKeyHeldWhileClickingStillOpensTheEditor)
{
    // A press with no release keeps the key held, and the edit-key flag reads 1 while it is down.
    QTest::keyPress(screen.get(), Qt::Key_A, Qt::NoModifier);
    ASSERT_TRUE(finder->isVisible());
    EXPECT_EQ(editstate::editKeyFlag(), 1);
    QTest::keyPress(finder->field(), Qt::Key_Shift);
    // With a key held, the click opens gadget 1 in the editor instead of running it.
    screen->gadget(1)->click();
    EXPECT_EQ(editstate::editedGadgetNumber(), 1);
    EXPECT_TRUE(started.isEmpty());
    QTest::keyRelease(finder->field(), Qt::Key_Shift);
    // The flag clears on the Shift release, although A was never released.
    EXPECT_EQ(editstate::editKeyFlag(), 0);
    screen->gadget(1)->click();
    EXPECT_EQ(started, QStringList{"hammer.sh"});
}

TEST_F(TypeToFindTest, HidingTheMainScreenClearsTheSearch)
{
    // Any letter, here h, opens the finder with text in its field.
    QTest::keyClick(screen.get(), Qt::Key_H, Qt::NoModifier);
    ASSERT_TRUE(finder->isVisible());
    screen->hide();
    EXPECT_TRUE(finder->field()->text().isEmpty());
    screen->show();
    // Showing the screen again does not bring back the search that hiding cleared.
    EXPECT_TRUE(finder->isHidden());
}
