// The desktop's usual keys in the notes editor, Undo and Redo in the Edit menu, and the
// word and character count in the frame's status bar.
#include "notes/ui/editform.h"
#include "notes/ui/frameform.h"
#include "notes/ui/notestatus.h"
#include "notes/ui/notezoom.h"
#include "notes/core/notefile.h"
#include "notes/core/rtfwriter.h"
#include "platform/ui/guard.h"
#include "tests/notes/screenline.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QMdiArea>
#include <QWheelEvent>
#include <QMenu>
#include "tests/support/qtest.h"
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Same frame and one note as in the note-window tests, but shortcuts need keyboard focus, so a
// test is skipped where the frame cannot become the active window.
class EverydayKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setApplicationTitle(QStringLiteral("Jotterly"));
        frame.show();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            GTEST_SKIP() << "the platform gives the frame no keyboard focus";
        note = frame.New1Click();
    }
    void TearDown() override
    {
        for (TEditForm *n : frame.notes())
            n->Editor->document()->setModified(false);
    }
    // Sends the key to the active subwindow, by default with Ctrl, so that the frame's shortcuts
    // act on whichever note is current.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QTest::keyClick(frame.clientArea()->currentSubWindow()->widget(), k, mods);
    }
    // The status bar label is found by its type among the frame's children.
    NoteStatus *status() { return frame.findChild<NoteStatus *>(); }

    ScriptedDialogs dlg;
    TFrameForm frame;
    TEditForm *note = nullptr;
    ScratchFolder dir;
};

// Ctrl+N makes a second note, which the frame lists first. On that note, Ctrl+S asks for a name
// because it is untitled; Ctrl+P and Ctrl+O open their dialogs, each cancelled in advance. Ctrl+W
// and Ctrl+F4 close it once it is unchanged.
TEST_F(EverydayKeysTest, FileKeysActOnTheActiveNote)
{
    key(Qt::Key_N);
    ASSERT_EQ(frame.notes().size(), 2);
    TEditForm *second = frame.notes().constFirst();
    EXPECT_NE(second, note);

    QTest::keyClicks(second->Editor, u"x"_qs);
    dlg.cancelNext();
    key(Qt::Key_S);  // untitled: Save asks for a name
    ASSERT_FALSE(dlg.asked().isEmpty());
    EXPECT_EQ(dlg.asked().constLast().kind, u"save"_qs);

    dlg.cancelNext();
    key(Qt::Key_P);
    EXPECT_EQ(dlg.asked().constLast().kind, u"print"_qs);

    dlg.cancelNext();
    key(Qt::Key_O);
    EXPECT_EQ(dlg.asked().constLast().kind, u"open"_qs);

    second->Editor->document()->setModified(false);
    key(Qt::Key_W);
    // A closed note is deleted later; flushing deferred deletes removes it from the list before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.notes(), QList<TEditForm *>{note});

    // The window's own Close key, its menu never opened.
    key(Qt::Key_N);
    key(Qt::Key_F4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame.notes(), QList<TEditForm *>{note});
}

// Undo heads the Edit menu, and both items are enabled only while there is something to undo or
// redo.
TEST_F(EverydayKeysTest, UndoAndRedoFollowWhatThereIsToUndo)
{
    EXPECT_FALSE(note->Undo1->isEnabled());
    EXPECT_FALSE(note->Redo1->isEnabled());
    EXPECT_EQ(note->Edit1->actions().value(0), note->Undo1);
    QTest::keyClicks(note->Editor, u"abc"_qs);
    EXPECT_TRUE(note->Undo1->isEnabled());

    note->Undo1->trigger();
    EXPECT_EQ(note->Editor->toPlainText(), u""_qs);
    EXPECT_FALSE(note->Undo1->isEnabled());
    EXPECT_TRUE(note->Redo1->isEnabled());

    note->Redo1->trigger();
    EXPECT_EQ(note->Editor->toPlainText(), u"abc"_qs);
    EXPECT_FALSE(note->Redo1->isEnabled());

    // By keys: Ctrl+Z, then both redo keys in turn.
    QTest::keyClick(note->Editor, Qt::Key_Backspace);
    key(Qt::Key_Z);
    EXPECT_EQ(note->Editor->toPlainText(), u"abc"_qs);
    key(Qt::Key_Y);
    EXPECT_EQ(note->Editor->toPlainText(), u"ab"_qs);
    key(Qt::Key_Z);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(note->Editor->toPlainText(), u"ab"_qs);
}

// Loading a file, or recovering a note, is not an undoable edit. Even after the menu refresh Undo
// stays off, and triggering it leaves the recovered text as it was.
TEST_F(EverydayKeysTest, AnOpenedOrRecoveredNoteHasNothingToUndo)
{
    const QString path = dir.write(u"plain.txt"_qs, "some text");
    frame.openFiles({path});
    TEditForm *opened = frame.notes().constFirst();
    ASSERT_EQ(opened->Editor->toPlainText(), u"some text"_qs);
    EXPECT_FALSE(opened->Undo1->isEnabled());
    // The signal is called directly to recompute the menu as when it opens.
    opened->Edit1->aboutToShow();
    EXPECT_FALSE(opened->Undo1->isEnabled());

    TEditForm *kept = frame.New1Click();
    kept->recover(u"kept.rtf"_qs, QByteArray("{\\rtf1 kept text}"));
    kept->Edit1->aboutToShow();
    EXPECT_FALSE(kept->Undo1->isEnabled());
    kept->Undo1->trigger();
    EXPECT_EQ(kept->Editor->toPlainText(), u"kept text"_qs);
}

// Zoom scales the laid-out height, including the 20 pt paragraph. Ctrl+0 returns to exactly 100 %.
// Ctrl+= and Ctrl+- step by 10, so 110 minus two steps gives 90. One Ctrl+wheel notch of 120 adds
// 10: 90, then 100, then 110. The modified flag, the default font and the RTF output all stay
// unchanged.
TEST_F(EverydayKeysTest, ZoomChangesTheViewNeverTheNote)
{
    note->Editor->setHtml(u"<p>plain words</p><p style='font-size:20pt'>large words</p>"_qs);
    QTextDocument *doc = note->Editor->document();
    doc->setModified(false);
    const QByteArray rtf = writeRtf(*doc);
    const QFont base = doc->defaultFont();
    const auto height = [doc] { return doc->documentLayout()->documentSize().height(); };
    const qreal normal = height();
    auto *zoom = note->findChild<NoteZoom *>();
    ASSERT_NE(zoom, nullptr);

    zoom->setPercent(200);
    EXPECT_GT(height(), 1.5 * normal);  // the explicit 20 pt grows too
    zoom->setPercent(50);
    EXPECT_LT(height(), 0.8 * normal);
    key(Qt::Key_0);
    EXPECT_EQ(zoom->percent(), 100);
    EXPECT_DOUBLE_EQ(height(), normal);
    key(Qt::Key_Equal);
    EXPECT_EQ(zoom->percent(), 110);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    EXPECT_EQ(zoom->percent(), 90);
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(note->Editor->viewport(), &up);
    EXPECT_EQ(zoom->percent(), 100);
    QCoreApplication::sendEvent(note->Editor->viewport(), &up);
    EXPECT_EQ(zoom->percent(), 110);

    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->defaultFont(), base);
    EXPECT_EQ(writeRtf(*doc), rtf);
}

// A run sized in pixels must scale like one sized in points: about double in width and height at
// 200 %. Saving while zoomed must write the same bytes as before the zoom.
TEST_F(EverydayKeysTest, ZoomGrowsRunsSizedInPixelsAsThoseInPoints)
{
    note->Editor->setHtml(
        u"<p style='font-size:20px'>pixels</p><p style='font-size:15pt'>points</p>"_qs);
    QTextDocument *doc = note->Editor->document();
    doc->setModified(false);
    saveNote(dir.file(u"before.rtf"_qs), *doc);
    const QTextBlock pixels = doc->begin(), points = pixels.next();
    // A paragraph's first line as laid out: its width and height.
    const auto line = [doc](const QTextBlock &b) {
        // Asking for the document size lays the document out, so the line read next reflects the
        // current zoom.
        doc->documentLayout()->documentSize();
        const QTextLine l = b.layout()->lineAt(0);
        return QSizeF(l.naturalTextWidth(), l.height());
    };
    const QSizeF pixels100 = line(pixels), points100 = line(points);
    auto *zoom = note->findChild<NoteZoom *>();
    zoom->setPercent(200);
    for (const auto &[at200, at100] : {std::pair{line(pixels), pixels100}, {line(points), points100}}) {
        EXPECT_NEAR(at200.width() / at100.width(), 2.0, 0.1);
        EXPECT_NEAR(at200.height() / at100.height(), 2.0, 0.15);
    }
    // Text typed into the zoomed run is drawn at the zoomed size too.
    QTextCursor end(pixels);
    end.movePosition(QTextCursor::EndOfBlock);
    note->Editor->setTextCursor(end);
    // The typed character joins the zoomed run and must not shrink its line back.
    QTest::keyClicks(note->Editor, u"!"_qs);
    EXPECT_NEAR(line(pixels).height() / pixels100.height(), 2.0, 0.15);
    QTest::keyClick(note->Editor, Qt::Key_Backspace);

    saveNote(dir.file(u"zoomed.rtf"_qs), *doc);
    zoom->setPercent(100);
    EXPECT_DOUBLE_EQ(line(pixels).width(), pixels100.width());
    EXPECT_EQ(dir.read(u"zoomed.rtf"_qs), dir.read(u"before.rtf"_qs));
}

// 3000 lines make the text scroll far. After each zoom step, the line at the top of the view must
// be the one that was there in the middle position.
TEST_F(EverydayKeysTest, ZoomKeepsTheLineAtTheTopOfTheScreen)
{
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << u"line %1"_qs.arg(i);
    note->Editor->setPlainText(lines.join(u'\n'));
    showMiddle(note->Editor);
    const QString shown = topLine(note->Editor);
    auto *zoom = note->findChild<NoteZoom *>();
    for (int percent : {200, 50, 100}) {
        zoom->setPercent(percent);
        note->Editor->viewport()->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(topLine(note->Editor), shown) << percent;
    }
}

// Export as sits straight after Save as in the File menu. Its dialog suggests the note's name with
// .pdf. Answering a .md path writes the plain words there, while the note keeps its untitled name
// and stays changed.
TEST_F(EverydayKeysTest, ExportAsWritesTheChosenFormatAndKeepsTheNote)
{
    auto *item = note->File1->findChild<QAction *>(u"Exportas1"_qs);
    ASSERT_NE(item, nullptr);
    const QList<QAction *> items = note->File1->actions();
    EXPECT_EQ(items.indexOf(item), items.indexOf(note->Saveas1) + 1);
    QTest::keyClicks(note->Editor, u"exported words"_qs);
    const QString path = dir.file(u"out.md"_qs);
    dlg.answer(path);
    item->trigger();
    ASSERT_FALSE(dlg.asked().isEmpty());
    EXPECT_EQ(dlg.asked().constLast().file.fileName, u"Divara Rodevu.pdf"_qs);
    EXPECT_EQ(dir.read(u"out.md"_qs).trimmed(), QByteArray("exported words"));
    EXPECT_EQ(note->fileName(), TEditForm::untitledName());
    EXPECT_TRUE(note->Editor->document()->isModified());
}

// The count is refreshed after a pause, hence the wait: "two words" is 2 words and 9 characters,
// the space included. A new note shows 0. Closing it shows the first note's counts again, and
// closing the last note empties the bar.
TEST_F(EverydayKeysTest, StatusBarCountsTheActiveNoteAfterAPause)
{
    ASSERT_NE(status(), nullptr);
    EXPECT_FALSE(status()->accessibleName().isEmpty());
    QTest::keyClicks(note->Editor, u"two words"_qs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status()->text().contains(u"Words: 2"_qs); }))
        << status()->text().toStdString();
    EXPECT_TRUE(status()->text().contains(u"Characters: 9"_qs));

    TEditForm *other = frame.New1Click();
    EXPECT_TRUE(status()->text().contains(u"Words: 0"_qs)) << status()->text().toStdString();
    // The new note is unedited, so it closes without a question.
    other->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(status()->text().contains(u"Words: 2"_qs)) << status()->text().toStdString();

    note->Editor->document()->setModified(false);
    note->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(status()->text().isEmpty()) << status()->text().toStdString();
}
}  // namespace
