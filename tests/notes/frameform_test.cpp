// The frame: its menu bar with and without notes, New, Open, the Window list, Exit
// asking every note in turn, and the about box.
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "platform/ui/guard.h"
#include "platform/core/screen.h"
#include "tests/support/scratchfolder.h"
#include "tests/notes/framefixture.h"
#include "tests/support/seamoverride.h"
#include "tests/support/windowchecks.h"

#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Texts of the top-level menu bar entries in order, which shows which menus are merged in.
QStringList barTitles(QMainWindow &w)
{
    QStringList out;
    for (QAction *a : w.menuBar()->actions())
        out << a->text();
    return out;
}

// Runs posted deletions first, then the other pending events, so a note closed just before is gone
// before the menu bar or note list is checked.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class FrameFormTest : public FrameFixture {
protected:
    // The base TearDown clears modified flags and destroys the frame. Running settle afterwards
    // flushes the deletions this posts.
    void TearDown() override
    {
        FrameFixture::TearDown();
        settle();
    }
    // Reports the screen as 1024x768 during the test, so centring does not depend on the real
    // display.
    SeamOverride<screeninfo::Source> screenSize{screeninfo::seam(),
                                                [] { return QSize(1024, 768); }};
    ScratchFolder dir;
};

TEST_F(FrameFormTest, StartsEmptyCentredWithItsTitle)
{
    EXPECT_EQ(frame->windowTitle(), u"Jotterly"_qs);
    EXPECT_EQ(frame->size(), QSize(285, 227));
    // Centred on the reported screen: ((1024 - 285) / 2, (768 - 227) / 2) = (369, 270) with
    // integer division.
    EXPECT_EQ(frame->pos(), QPoint((1024 - 285) / 2, (768 - 227) / 2));
    EXPECT_TRUE(frame->notes().isEmpty());
}

TEST_F(FrameFormTest, EveryControlHasAName)
{
    EXPECT_EQ(unnamedControls(frame.get()).join(u", "_qs).toStdString(), "");
    frame->New1Click();
    settle();
    EXPECT_EQ(unnamedControls(frame.get()).join(u", "_qs).toStdString(), "");
}

TEST_F(FrameFormTest, NotesStayReadableUnderLightAndDarkPalettes)
{
    const QPalette desktop = QApplication::palette();
    // A separate frame is built under each palette, so its widgets take that palette from the
    // start.
    for (const QPalette &palette : {lightPalette(), darkPalette()}) {
        QApplication::setPalette(palette);
        TFrameForm other;
        other.show();
        TEditForm *note = other.New1Click();
        EXPECT_EQ(lowContrastTexts(&other).join(u"\n"_qs).toStdString(), "");
        // The note's background stays yellow whatever the palette.
        EXPECT_EQ(note->Editor->palette().color(QPalette::Base), QColor(255, 255, 0));
        // Cleared as in TearDown, so destroying `other` at the end of the loop body asks nothing.
        note->Editor->document()->setModified(false);
    }
    // Puts the desktop palette back so later tests are not drawn under the last palette tried.
    QApplication::setPalette(desktop);
}

TEST_F(FrameFormTest, MenuBarMergesTheNoteMenusWhileANoteExists)
{
    EXPECT_EQ(barTitles(*frame), (QStringList{u"&File"_qs, u"&Window"_qs, u"About"_qs}));
    TEditForm *note = frame->New1Click();
    EXPECT_EQ(barTitles(*frame),
              (QStringList{u"&File"_qs, u"&Edit"_qs, u"&Character"_qs, u"&Window"_qs,
                           u"About"_qs}));
    // The leading File entry is the note's own File menu, not the frame's, while a note is
    // present.
    EXPECT_EQ(frame->menuBar()->actions().constFirst()->menu(), note->File1);  // the note's File
    EXPECT_TRUE(note->close());
    // The bar only returns to the frame's three menus after the closed note has actually been
    // deleted.
    settle();
    EXPECT_EQ(barTitles(*frame), (QStringList{u"&File"_qs, u"&Window"_qs, u"About"_qs}));
}

TEST_F(FrameFormTest, BarsMadeAfterShowingAreLaidOutBeforeTheEventLoopRuns)
{
    // How the program starts: the frame shown first, its bars added before any event is
    // handled; the first drawing must find them shown and placed as in a frame made whole.
    TFrameForm later(nullptr, TFrameForm::Bars::AfterShowing);
    later.show();
    later.addBars();
    // Activates the reference frame's layout so its bar geometries are final before the
    // comparison.
    frame->layout()->activate();
    EXPECT_EQ(barTitles(later), (QStringList{u"&File"_qs, u"&Window"_qs, u"About"_qs}));
    for (TFrameForm *w : {&later, frame.get()}) {
        EXPECT_TRUE(w->menuBar()->isVisible());
        EXPECT_TRUE(w->statusBar()->isVisible());
        EXPECT_GT(w->menuBar()->height(), 0);
    }
    // The frame given its bars after showing must place them exactly where the frame built whole
    // does.
    EXPECT_EQ(later.menuBar()->geometry(), frame->menuBar()->geometry());
    EXPECT_EQ(later.statusBar()->geometry(), frame->statusBar()->geometry());
    EXPECT_EQ(later.clientArea()->geometry(), frame->clientArea()->geometry());
    EXPECT_EQ(unnamedControls(&later).join(u", "_qs).toStdString(), "");

    // A kept note reopened, or a file given, on a frame still without bars makes them.
    TFrameForm bare(nullptr, TFrameForm::Bars::AfterShowing);
    EXPECT_TRUE(barTitles(bare).isEmpty());
    // No addBars call here: reopenKeptNotes on a frame without bars adds them itself.
    bare.reopenKeptNotes();
    EXPECT_EQ(barTitles(bare), (QStringList{u"&File"_qs, u"&Window"_qs, u"About"_qs}));
}

TEST_F(FrameFormTest, NewMakesAnUntitledUnchangedNote)
{
    TEditForm *note = frame->New1Click();
    // An untitled note uses the same default string as both window title and file name.
    EXPECT_EQ(note->windowTitle(), u"Divara Rodevu"_qs);
    EXPECT_EQ(note->fileName(), u"Divara Rodevu"_qs);
    EXPECT_FALSE(note->Editor->document()->isModified());
    EXPECT_EQ(frame->clientArea()->currentSubWindow(), note);
}

TEST_F(FrameFormTest, OpenReadsTheFileAndRemembersTheFolder)
{
    const QString path = dir.write(u"todo.txt"_qs, "buy milk\r\ncall Bo");
    dlg.answer(path);
    frame->Open1->trigger();
    ASSERT_EQ(frame->notes().size(), 1);
    TEditForm *note = frame->notes().constFirst();
    EXPECT_EQ(note->windowTitle(), u"todo.txt"_qs);
    EXPECT_EQ(note->fileName(), path);
    // CRLF line endings in the file come back as single newlines.
    EXPECT_EQ(note->Editor->toPlainText(), u"buy milk\ncall Bo"_qs);
    EXPECT_EQ(note->Editor->textCursor().position(), 0);
    EXPECT_FALSE(note->Editor->document()->isModified());
    // The first request recorded by the scripted dialogs is the open-file dialog, with its filter
    // and existence flag.
    const FileDialogRequest first = dlg.asked().at(0).file;
    EXPECT_EQ(first.filter,
              u"Rich text files (*.rtf)|*.rtf|Plain text files (*.txt)|*.txt|All files|*"_qs);
    // The dialog accepts names that do not exist, which lets the missing-file case below reach the
    // note.
    EXPECT_FALSE(first.mustExist);

    dlg.cancelNext();
    frame->Open1->trigger();
    EXPECT_EQ(frame->notes().size(), 1);  // a cancelled dialog makes no note
    // The next Open dialog starts in the folder of the last file opened, with its name filled in.
    EXPECT_EQ(dlg.asked().at(1).file.folder, dir.path());
    EXPECT_EQ(dlg.asked().at(1).file.fileName, u"todo.txt"_qs);
}

TEST_F(FrameFormTest, OpeningAMissingFileReportsItAndKeepsTheEmptyNote)
{
    const QString missing = dir.file(u"new note.rtf"_qs);
    dlg.answer(missing);
    frame->Open1->trigger();
    // A missing file gives a stop box captioned with the application title and names the full
    // path.
    ASSERT_EQ(dlg.messages(), QStringList{u"Cannot open file "_qs + missing + u"."_qs});
    EXPECT_EQ(dlg.asked().last().caption, u"Jotterly"_qs);
    EXPECT_EQ(dlg.asked().last().icon, BoxIcon::Stop);
    ASSERT_EQ(frame->notes().size(), 1);
    TEditForm *note = frame->notes().constFirst();
    EXPECT_EQ(note->windowTitle(), u"new note.rtf"_qs);
    EXPECT_TRUE(note->Editor->toPlainText().isEmpty());
    // Save writes straight to that path, without the dialog.
    note->Editor->setPlainText(u"first words"_qs);
    note->Save1->trigger();
    EXPECT_TRUE(dir.read(u"new note.rtf"_qs).startsWith("{\\rtf1"));
    // Two requests in all, the Open dialog and the message box, so Save asked for no file name.
    EXPECT_EQ(dlg.asked().size(), 2);
}

TEST_F(FrameFormTest, WindowMenuListsEveryNoteAndTicksTheActiveOne)
{
    frame->New1Click();
    TEditForm *second = frame->New1Click();
    Q_EMIT frame->Window1->aboutToShow();
    QStringList titles;
    QStringList ticked;
    for (QAction *a : frame->Window1->actions()) {
        if (a->isSeparator())
            continue;
        titles << a->text();
        if (a->isChecked())
            ticked << a->text();
    }
    EXPECT_EQ(titles,
              (QStringList{u"&Tile"_qs, u"&Cascade"_qs, u"&Arrange icons"_qs, u"Divara Rodevu"_qs,
                           u"Divara Rodevu"_qs}));
    EXPECT_EQ(ticked, QStringList{u"Divara Rodevu"_qs});
    EXPECT_EQ(frame->clientArea()->currentSubWindow(), second);
    // Index 3 is the separator after the three layout items, so 4 is the first note and 5 the
    // second. The title list skips the separator, which is why it shows five entries.
    frame->Window1->actions().at(4)->trigger();  // the first note
    EXPECT_NE(frame->clientArea()->currentSubWindow(), second);

    // A minimised note chosen in the list comes back from its icon.
    second->showMinimized();
    Q_EMIT frame->Window1->aboutToShow();
    frame->Window1->actions().at(5)->trigger();
    EXPECT_FALSE(second->isMinimized());
    EXPECT_EQ(frame->clientArea()->currentSubWindow(), second);
}

TEST_F(FrameFormTest, ExitBringsTheNoteAskedAboutToTheFront)
{
    TEditForm *first = frame->New1Click();
    TEditForm *second = frame->New1Click();
    second->Editor->insertPlainText(u"two"_qs);
    second->showMinimized();
    frame->clientArea()->setActiveSubWindow(first);
    dlg.answer(BoxButton::Cancel);
    frame->Exit1->trigger();
    ASSERT_EQ(dlg.asked().size(), 1);
    // Only the changed note is asked about, and it is restored and made current before the
    // question, even though another note was active.
    EXPECT_FALSE(second->isMinimized());
    EXPECT_EQ(frame->clientArea()->currentSubWindow(), second);
}

TEST_F(FrameFormTest, ExitStopsAtTheFirstCancelAndEndsWhenAllAgree)
{
    TEditForm *first = frame->New1Click();
    TEditForm *second = frame->New1Click();
    first->Editor->insertPlainText(u"one"_qs);
    second->Editor->insertPlainText(u"two"_qs);
    dlg.answer(BoxButton::Cancel);
    frame->Exit1->trigger();
    // The newest note is active and is asked first. Cancel ends Exit before the other note is
    // reached.
    EXPECT_EQ(dlg.asked().size(), 1);  // the active note only; the other is never asked
    EXPECT_EQ(frame->notes().size(), 2);
    EXPECT_TRUE(frame->isVisible());

    // A note that agreed stays open when a later one refuses.
    dlg.answer(BoxButton::No);
    dlg.answer(BoxButton::Cancel);
    frame->Exit1->trigger();
    // Answering No for the first note and Cancel for the second makes two more questions. After
    // settle both notes are still open.
    EXPECT_EQ(dlg.asked().size(), 3);
    settle();
    EXPECT_EQ(frame->notes().size(), 2);
    EXPECT_TRUE(frame->isVisible());

    dlg.answer(BoxButton::No);
    dlg.answer(BoxButton::No);
    // Exit from a note's own menu asks both changed notes again. Two No answers let the frame
    // close.
    second->Exit1->trigger();
    EXPECT_EQ(dlg.asked().size(), 5);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(FrameFormTest, ANotesNewAndOpenMakeNotesInItsFrame)
{
    TEditForm *note = frame->New1Click();
    note->New1->trigger();
    EXPECT_EQ(frame->notes().size(), 2);
    const QString path = dir.write(u"list.txt"_qs, "eggs");
    dlg.answer(path);
    note->Open1->trigger();
    ASSERT_EQ(frame->notes().size(), 3);
    // The note opened from a file is first in notes(), ahead of the two made earlier.
    EXPECT_EQ(frame->notes().constFirst()->fileName(), path);  // the new note leads
}

TEST_F(FrameFormTest, AboutShowsTheCollectionLine)
{
    frame->About1->trigger();
    ASSERT_EQ(dlg.asked().size(), 1);
    EXPECT_EQ(dlg.asked().at(0).caption, u"Jotterly!"_qs);
    EXPECT_EQ(dlg.asked().at(0).icon, BoxIcon::None);
    const QStringList lines = dlg.asked().at(0).text.split(QLatin1Char('\n'));
    // The text is exactly two lines; only the first is pinned.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), u"A Part of Quorvel Start Collection."_qs);
}

TEST_F(FrameFormTest, TileStacksTheShownNotesOneAboveTheOtherAtFullWidth)
{
    frame->resize(600, 500);
    for (int i = 0; i < 4; ++i)
        frame->New1Click();
    TEditForm *iconic = frame->notes().constLast();
    // It stays minimised through Tile, so only three notes are laid out.
    iconic->showMinimized();  // a minimised note keeps its icon
    frame->Tile1->trigger();
    const QRect area = frame->clientArea()->viewport()->rect();
    QList<QRect> places;
    for (TEditForm *n : frame->notes())
        if (!n->isMinimized())
            places << n->geometry();
    ASSERT_EQ(places.size(), 3);
    std::sort(places.begin(), places.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    EXPECT_EQ(places.constFirst().top(), area.top());
    for (int i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].left(), area.left()) << i;
        EXPECT_EQ(places[i].width(), area.width()) << i;
        if (i > 0) {
            // Each note starts on the pixel after the one above ends.
            EXPECT_EQ(places[i].top(), places[i - 1].bottom() + 1) << i;  // no overlap, no gap
        }
    }
    // Together they fill the area's height, but for what does not divide evenly.
    EXPECT_GT(places.constLast().bottom(), area.bottom() - int(places.size()));
    EXPECT_TRUE(iconic->isMinimized());
}

}  // namespace
