// "&Recent files" in the File menus: notes opened or saved come first, choosing one
// opens it, and one that is gone is reported and taken off.
#include "notes/core/recentfiles.h"
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "platform/ui/guard.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/qtest.h"
#include "tests/support/scripteddialogs.h"

#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// Looked up by object name; aboutToShow is emitted as opening the menu would, before its actions
// are read. Null when there is no such submenu.
QMenu *recentMenu(QMenu *file)
{
    auto *m = file->findChild<QMenu *>(u"Recentfiles1"_qs);
    if (m)
        Q_EMIT m->aboutToShow();
    return m;
}

// Action texts as set, mnemonic prefixes included.
QStringList entries(QMenu *m)
{
    QStringList out;
    for (QAction *a : m->actions())
        out << a->text();
    return out;
}

class RecentMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setApplicationTitle(QStringLiteral("Jotterly"));
        // Removing the stored list makes each test start with none, so the menu shows only
        // "(none)".
        QFile::remove(recentfiles::file());
        frame.show();
    }
    void TearDown() override
    {
        // Every note is marked unmodified, so text typed by a test is no unsaved change when the
        // frame and its notes are destroyed.
        for (TEditForm *n : frame.notes())
            n->Editor->document()->setModified(false);
    }
    ScriptedDialogs dlg;
    TFrameForm frame;
    ScratchFolder dir;
};

TEST_F(RecentMenuTest, OpenedAndSavedNotesComeFirstAndReopen)
{
    QMenu *frameRecent = recentMenu(frame.File1);
    ASSERT_NE(frameRecent, nullptr);
    EXPECT_EQ(entries(frameRecent), QStringList{u"(none)"_qs});
    const QString a = dir.write(u"a.txt"_qs, "alpha");
    const QString b = dir.write(u"b & c.txt"_qs, "beta");
    frame.openFiles({a, b});
    // Opened in the order a, b, so b is newest and first.
    EXPECT_EQ(recentfiles::list(), (QStringList{b, a}));

    TEditForm *note = frame.New1Click();
    QMenu *noteRecent = recentMenu(note->File1);
    ASSERT_NE(noteRecent, nullptr);
    ASSERT_EQ(entries(noteRecent).size(), 2);
    // Entries are numbered from "&1 " and a literal "&" is doubled so it shows as itself; b's name
    // holds one for this.
    EXPECT_EQ(entries(noteRecent).at(0), u"&1 "_qs + QString(b).replace(u"&"_qs, u"&&"_qs));
    // The submenu stands after "&Open...".
    const QList<QAction *> items = note->File1->actions();
    EXPECT_EQ(items.indexOf(noteRecent->menuAction()), items.indexOf(note->Open1) + 1);

    noteRecent->actions().at(1)->trigger();  // a.txt again: a new note, and first now
    EXPECT_EQ(frame.notes().constFirst()->fileName(), a);
    EXPECT_EQ(frame.notes().constFirst()->Editor->toPlainText(), u"alpha"_qs);
    EXPECT_EQ(recentfiles::list().constFirst(), a);

    // Saved under a new name: that file leads the list.
    const QString c = dir.write(u"c.rtf"_qs, "");
    frame.clientArea()->setActiveSubWindow(note);  // the menus act on the active note
    QTest::keyClicks(note->Editor, u"gamma"_qs);
    // The next file dialog is answered with c's path, the name the new note is saved under.
    dlg.answer(c);
    note->Save1->trigger();
    EXPECT_EQ(recentfiles::list().constFirst(), c);
}

TEST_F(RecentMenuTest, AFileThatIsGoneIsReportedAndTakenOff)
{
    const QString gone = dir.write(u"gone.rtf"_qs, "{\\rtf1 x}");
    frame.openFiles({gone});
    QFile::remove(gone);
    QMenu *m = recentMenu(frame.notes().constFirst()->File1);
    const int notesBefore = int(frame.notes().size());
    // The only entry is gone.rtf; choosing it must report one message naming it, empty the list
    // and open no note.
    m->actions().at(0)->trigger();
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages().at(0).contains(gone));
    EXPECT_TRUE(recentfiles::list().isEmpty());
    EXPECT_EQ(frame.notes().size(), notesBefore);
}
}  // namespace
