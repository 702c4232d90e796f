// The note window: the close question, Save and Save as, the edit items, alignment,
// word wrap, the font dialog and printing.
#include "notes/ui/editform.h"
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "notes/ui/frameform.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "tests/notes/docmarkup.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/scripteddialogs.h"

#include <QClipboard>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include "tests/support/qtest.h"
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Each test gets a shown frame holding one fresh untitled note. Dialogs are answered from the
// script in dlg instead of being shown, and files go to a scratch folder. Members are destroyed in
// reverse order, so dlg outlives frame and still answers any dialog raised while the frame is torn
// down.
class EditFormTest : public ::testing::Test {
protected:
    // The title is set before the first note is made, and the clipboard is emptied so that Paste
    // items start from nothing rather than from an earlier test.
    void SetUp() override
    {
        setApplicationTitle(QStringLiteral("Jotterly"));
        frame.show();
        note = frame.New1Click();
        QGuiApplication::clipboard()->clear();
    }
    // Marks every note unchanged, so the frame's destruction closes them without a close question
    // that no script entry would answer.
    void TearDown() override
    {
        for (TEditForm *n : frame.notes())
            n->Editor->document()->setModified(false);
    }
    // Real key events change the document as a user would, setting its modified flag and filling
    // its undo stack.
    void type(const QString &text) { QTest::keyClicks(note->Editor, text); }
    // A refused close leaves the note in the frame's list, so membership is the test for "still
    // open".
    bool isOpen() const { return frame.notes().contains(note); }

    ScriptedDialogs dlg;
    TFrameForm frame;
    TEditForm *note = nullptr;
    ScratchFolder dir;
};

// An unedited document is unmodified, so close succeeds and no dialog is recorded at all.
TEST_F(EditFormTest, UnchangedNoteClosesWithoutAsking)
{
    EXPECT_TRUE(note->close());
    EXPECT_TRUE(dlg.asked().isEmpty());
}

// Typing marks the note changed; Cancel on the question makes close() return false. The question
// names the note by its untitled name.
TEST_F(EditFormTest, ChangedNoteAsksAndCancelKeepsIt)
{
    type(u"hello"_qs);
    dlg.answer(BoxButton::Cancel);
    EXPECT_FALSE(note->close());
    ASSERT_EQ(dlg.asked().size(), 1);
    EXPECT_EQ(dlg.asked().at(0).kind, u"question"_qs);
    EXPECT_EQ(dlg.asked().at(0).text, u"Save changes to Divara Rodevu?"_qs);
    EXPECT_EQ(dlg.asked().at(0).caption, u"Confirm"_qs);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(note->Editor->toPlainText(), u"hello"_qs);
}

// No discards the changes: one question, no save dialog, and the close goes ahead.
TEST_F(EditFormTest, NoClosesWithoutSaving)
{
    type(u"hello"_qs);
    dlg.answer(BoxButton::No);
    EXPECT_TRUE(note->close());
    EXPECT_EQ(dlg.asked().size(), 1);
}

// Yes leads to Save, and an untitled note has no file yet, so a save dialog follows; cancelling it
// aborts the close. The two records are the question, then the save dialog.
TEST_F(EditFormTest, YesOnAnUntitledNoteThenCancelledSaveKeepsTheNote)
{
    type(u"hello"_qs);
    dlg.answer(BoxButton::Yes);
    dlg.cancelNext();
    EXPECT_FALSE(note->close());
    ASSERT_EQ(dlg.asked().size(), 2);
    EXPECT_EQ(dlg.asked().at(1).kind, u"save"_qs);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(note->Editor->toPlainText(), u"hello"_qs);
}

// The chosen file already exists as plain text. The dialog allows a new name, confirms
// overwriting, and the note writes RTF whatever the extension is. The title becomes the bare file
// name, and fileName() the full path.
TEST_F(EditFormTest, SaveOnAnUntitledNoteOffersItsNameAndWritesRtfOverAnExistingFile)
{
    const QString path = dir.write(u"list.txt"_qs, "old plain text");
    type(u"new words"_qs);
    dlg.answer(path);
    note->Save1->trigger();
    ASSERT_EQ(dlg.asked().size(), 1);
    const FileDialogRequest req = dlg.asked().at(0).file;
    EXPECT_EQ(req.fileName, u"Divara Rodevu"_qs);
    EXPECT_FALSE(req.mustExist);
    EXPECT_TRUE(req.confirmOverwrite);
    EXPECT_EQ(req.filter,
              u"Rich text files (*.rtf)|*.rtf|Plain text files (*.txt)|*.txt|All files|*"_qs);
    // RTF content in a file named .txt: the format does not follow the extension.
    EXPECT_TRUE(dir.read(u"list.txt"_qs).startsWith("{\\rtf1"));
    EXPECT_EQ(note->windowTitle(), u"list.txt"_qs);
    EXPECT_EQ(note->fileName(), path);
    EXPECT_FALSE(note->Editor->document()->isModified());
    // A saved, named note saves again without asking.
    type(u"!"_qs);
    note->Save1->trigger();
    // Still only the first dialog: the second Save wrote straight to the known path.
    EXPECT_EQ(dlg.asked().size(), 1);
}

// Save as to a name that does not exist yet: the file is created as RTF, the note takes its path
// and is no longer modified.
TEST_F(EditFormTest, SaveAsWritesANewFile)
{
    const QString path = dir.file(u"new note.rtf"_qs);
    type(u"fresh"_qs);
    dlg.answer(path);
    note->Saveas1->trigger();
    ASSERT_EQ(dlg.asked().size(), 1);
    EXPECT_FALSE(dlg.asked().at(0).file.mustExist);  // a name not yet taken is accepted
    EXPECT_TRUE(dir.read(u"new note.rtf"_qs).startsWith("{\\rtf1"));
    EXPECT_EQ(note->fileName(), path);
    EXPECT_FALSE(note->Editor->document()->isModified());
}

// The Edit menu's aboutToShow recomputes the items from the clipboard. Each text format enables
// both Paste items, whatever bytes it holds. Image data alone disables Paste1. The clipboard takes
// ownership of each QMimeData, so none is deleted here.
TEST_F(EditFormTest, PasteIsOfferedForEveryKindOfText)
{
    for (const char *format : {"text/plain", "text/html", "text/rtf", "application/rtf"}) {
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(format), "<b>x</b>");
        QGuiApplication::clipboard()->setMimeData(data);
        Q_EMIT note->Edit1->aboutToShow();
        EXPECT_TRUE(note->Paste1->isEnabled()) << format;
        EXPECT_TRUE(note->Paste2->isEnabled()) << format;
    }
    auto *image = new QMimeData;
    image->setData(u"image/png"_qs, "not text");
    QGuiApplication::clipboard()->setMimeData(image);
    Q_EMIT note->Edit1->aboutToShow();
    EXPECT_FALSE(note->Paste1->isEnabled());
}

TEST_F(EditFormTest, AYellowHighlightShowsOnTheYellowNoteAndKeepsItsColour)
{
    // The yellow of the note's page; the markup below shows it as #ffff00.
    const QColor page = note->Editor->palette().color(QPalette::Base);
    QTextCharFormat yellow;
    yellow.setBackground(page);
    // Highlight in exactly the page colour would be invisible without the note's own marking.
    QTextCursor(note->Editor->document()).insertText(u"marked"_qs, yellow);
    QCoreApplication::processEvents();  // the view looks at the note after each edit
    const QList<QTextEdit::ExtraSelection> marks = note->Editor->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].cursor.selectedText(), u"marked"_qs);
    const QColor drawn = marks[0].format.background().color();
    // The mark must be drawn visibly apart from the page: lightness and hue distances summed to at
    // least 30.
    EXPECT_GE(std::abs(drawn.lightness() - page.lightness()) + std::abs(drawn.hue() - page.hue()),
              30);
    // The document keeps the true highlight colour; only the drawing differs.
    EXPECT_EQ(docMarkup(*note->Editor->document()), u"{bg#ffff00:marked}"_qs);

    // Edits elsewhere keep the mark; each edit is looked at where it happened.
    QTextCursor end(note->Editor->document());
    end.movePosition(QTextCursor::End);
    // Plain text first, then a second yellow run two lines further down.
    end.insertText(u" plain\nmore lines\n"_qs, QTextCharFormat());
    end.insertText(u"second"_qs, yellow);
    QCoreApplication::processEvents();
    ASSERT_EQ(note->Editor->extraSelections().size(), 2);
    EXPECT_EQ(note->Editor->extraSelections()[0].cursor.selectedText(), u"marked"_qs);
    EXPECT_EQ(note->Editor->extraSelections()[1].cursor.selectedText(), u"second"_qs);
    QTextCursor first(note->Editor->document());
    // Positions 0 to 6 cover "marked", so removing them leaves only the second mark.
    first.setPosition(6, QTextCursor::KeepAnchor);
    first.removeSelectedText();
    QCoreApplication::processEvents();
    ASSERT_EQ(note->Editor->extraSelections().size(), 1);
    EXPECT_EQ(note->Editor->extraSelections()[0].cursor.selectedText(), u"second"_qs);

    // A note given a document of its own (opened, recovered) is looked at as it shows.
    TEditForm *kept = frame.New1Click();
    // Colour 1 of the RTF colour table is 255,255,0, and \highlight1 marks "kept mark" with it.
    kept->recover(u"kept.rtf"_qs, QByteArray("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}"
                                             "plain {\\highlight1 kept mark}}"));
    // No edit happens here, so a synchronous repaint is what makes the note look at its document.
    kept->Editor->viewport()->repaint();
    ASSERT_EQ(kept->Editor->extraSelections().size(), 1);
    EXPECT_EQ(kept->Editor->extraSelections()[0].cursor.selectedText(), u"kept mark"_qs);
}

// Save as fixes the path; then a folder replaces the file, so the Save behind Yes fails. The
// failure shows a message, refuses the close and leaves the note modified.
TEST_F(EditFormTest, FailedSaveKeepsTheNoteChangedAndOpen)
{
    const QString path = dir.write(u"a.rtf"_qs, "{\\rtf1 a}");
    dlg.answer(path);
    note->Saveas1->trigger();
    QFile::remove(path);
    QDir().mkpath(path);  // the file became a folder: writing must fail
    type(u"more"_qs);
    dlg.answer(BoxButton::Yes);
    EXPECT_FALSE(note->close());
    EXPECT_EQ(dlg.messages(), QStringList{u"Cannot create file "_qs + path + u"."_qs});
    EXPECT_TRUE(note->Editor->document()->isModified());
    EXPECT_TRUE(isOpen());
}

// Item states are recomputed when either menu opens. With no selection and the clipboard emptied
// in SetUp, the seven cut, copy, delete and paste items are off, while Select all stays on. With
// everything selected and text on the clipboard, opening the popup menu enables all seven.
TEST_F(EditFormTest, EditItemsFollowSelectionAndClipboardEachTimeTheMenuOpens)
{
    type(u"some text"_qs);
    Q_EMIT note->Edit1->aboutToShow();
    for (QAction *a : {note->Cut1, note->Copy1, note->Delete1, note->Paste1, note->Cut2,
                       note->Copy2, note->Paste2})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(note->Selectall1->isEnabled());

    note->Selectall1->trigger();
    QGuiApplication::clipboard()->setText(u"clip"_qs);
    Q_EMIT note->PopupMenu1->aboutToShow();
    for (QAction *a : {note->Cut1, note->Copy1, note->Delete1, note->Paste1, note->Cut2,
                       note->Copy2, note->Paste2})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    note->Delete1->trigger();  // removes the selection, leaves the clipboard alone
    EXPECT_TRUE(note->Editor->toPlainText().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"clip"_qs);
    // Paste brings back the clipboard text left untouched by Delete.
    note->Paste1->trigger();
    EXPECT_EQ(note->Editor->toPlainText(), u"clip"_qs);
}

// The alignment items act as one exclusive choice, and only the caret's paragraph changes: "one"
// and "three" keep no prefix in the markup.
TEST_F(EditFormTest, AlignmentIsOneChoiceForTheCurrentParagraph)
{
    note->Editor->setPlainText(u"one\ntwo\nthree"_qs);
    QTextCursor c = note->Editor->textCursor();
    // "one\n" covers positions 0 to 3, so 5 falls between the "t" and "w" of "two".
    c.setPosition(5);  // in "two"
    note->Editor->setTextCursor(c);
    note->Center1->trigger();
    EXPECT_FALSE(note->Left1->isChecked());
    EXPECT_FALSE(note->Right1->isChecked());
    EXPECT_TRUE(note->Center1->isChecked());
    EXPECT_EQ(docMarkup(*note->Editor->document()), u"one\n<c>two\nthree"_qs);
    note->Right1->trigger();
    EXPECT_EQ(docMarkup(*note->Editor->document()), u"one\n<r>two\nthree"_qs);
    EXPECT_TRUE(note->Right1->isChecked());
    EXPECT_FALSE(note->Center1->isChecked());
}

// Both notes share the same menu objects, so their checks and enabled states are reloaded from
// whichever note becomes active. Center and a word-wrap toggle (on by default) go to the first
// note only.
TEST_F(EditFormTest, TheNotesShareOneSetOfMenusThatActsOnAndShowsTheActiveNote)
{
    note->Editor->setPlainText(u"first"_qs);
    note->Center1->trigger();
    note->Wordwrap1->trigger();
    TEditForm *other = frame.New1Click();
    ASSERT_EQ(other->Edit1, note->Edit1);
    ASSERT_EQ(other->PopupMenu1, note->PopupMenu1);
    // The new note's own choices show, and what it has to undo.
    EXPECT_TRUE(other->Left1->isChecked());
    EXPECT_FALSE(other->Center1->isChecked());
    EXPECT_TRUE(other->Wordwrap1->isChecked());
    EXPECT_FALSE(other->Undo1->isEnabled());

    // Activating the first note brings back its centring, its wrap turned off and its undo
    // history.
    frame.clientArea()->setActiveSubWindow(note);
    EXPECT_TRUE(note->Center1->isChecked());
    EXPECT_FALSE(note->Left1->isChecked());
    EXPECT_FALSE(note->Wordwrap1->isChecked());
    EXPECT_TRUE(note->Undo1->isEnabled());
    note->Selectall1->trigger();
    EXPECT_EQ(note->Editor->textCursor().selectedText(), u"first"_qs);
    // Select all reached only the active note.
    EXPECT_FALSE(other->Editor->textCursor().hasSelection());

    // The context menu of a note behind makes it the active one, and acts on it.
    QTest::keyClicks(other->Editor, u"second"_qs);
    other->Editor->selectAll();
    // A context-menu request from a note behind activates that note; hide() closes any popup this
    // opened so the test goes on.
    Q_EMIT other->Editor->customContextMenuRequested(QPoint(5, 5));
    other->PopupMenu1->hide();
    EXPECT_EQ(frame.clientArea()->currentSubWindow(), other);
    // The popup's Cut acts on the note that asked for the menu; the first note keeps its text.
    other->Cut2->trigger();
    EXPECT_TRUE(other->Editor->toPlainText().isEmpty());
    EXPECT_EQ(note->Editor->toPlainText(), u"first"_qs);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"second"_qs);
}

// Sixty w's are wider than a 200-pixel note. The text is made bold and the modified flag cleared,
// so that turning wrap off and on again can be shown to change neither the formatting nor the
// flag.
TEST_F(EditFormTest, WordWrapSwitchKeepsTextFormattingAndTheChangedFlag)
{
    note->resize(200, 150);
    type(QString(60, u'w') + u" end"_qs);
    note->Editor->selectAll();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    note->Editor->mergeCurrentCharFormat(bold);
    note->Editor->document()->setModified(false);
    const QString before = docMarkup(*note->Editor->document());

    note->Wordwrap1->trigger();
    EXPECT_FALSE(note->Wordwrap1->isChecked());
    EXPECT_EQ(note->Editor->lineWrapMode(), QTextEdit::NoWrap);
    QCoreApplication::processEvents();
    // Without wrapping, the long line makes the horizontal scroll range non-zero.
    EXPECT_TRUE(note->Editor->horizontalScrollBar()->maximum() > 0);  // the long line scrolls
    EXPECT_EQ(docMarkup(*note->Editor->document()), before);
    EXPECT_FALSE(note->Editor->document()->isModified());

    note->Wordwrap1->trigger();
    EXPECT_TRUE(note->Wordwrap1->isChecked());
    EXPECT_EQ(note->Editor->lineWrapMode(), QTextEdit::WidgetWidth);
    // Wrapping to the widget width never needs a horizontal scroll bar, so it is turned off.
    EXPECT_EQ(note->Editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Only "b" (positions 1 to 2) is selected. The dialog opens on the 8 pt base font, not on the
// selection's font. The chosen family, size and italic go to "b" alone.
TEST_F(EditFormTest, FontDialogStartsFromTheNoteFontAndFormatsTheSelection)
{
    type(u"abc"_qs);
    QTextCursor c = note->Editor->textCursor();
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    note->Editor->setTextCursor(c);
    QFont chosen(u"Courier New"_qs, 14);
    chosen.setItalic(true);
    dlg.answer(chosen);
    note->Font1->trigger();
    EXPECT_EQ(dlg.asked().at(0).text, msSansSerif(8, false).toString());
    EXPECT_EQ(docMarkup(*note->Editor->document()), u"a{i F=Courier New 14pt:b}c"_qs);

    dlg.cancelNext();
    note->Font1->trigger();  // cancelled: nothing changes, and the dialog again shows the base font
    // The cancelled dialog also started from the base font, not from the last choice.
    EXPECT_EQ(dlg.asked().at(1).text, msSansSerif(8, false).toString());
    EXPECT_EQ(docMarkup(*note->Editor->document()), u"a{i F=Courier New 14pt:b}c"_qs);
}

// The colour returned by the font dialog is applied with the font. 8 pt is missing from the markup
// because it matches the document's font size, and the markup lists only what differs.
TEST_F(EditFormTest, FontDialogColourColoursTheSelection)
{
    type(u"ab"_qs);
    note->Editor->selectAll();
    dlg.answer(FontAnswer{QFont(u"Courier New"_qs, 8), QColor(255, 0, 0)});
    note->Font1->trigger();
    EXPECT_EQ(docMarkup(*note->Editor->document()), u"{#ff0000 F=Courier New:ab}"_qs);
}

TEST_F(EditFormTest, SaveAsRefusesAReadOnlyFileAndRenamesOnlyAfterWriting)
{
    const QString locked = dir.write(u"locked.rtf"_qs, "{\\rtf1 keep}");
    // No write permission for anyone, so the file counts as read-only.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const QString open = dir.write(u"open.rtf"_qs, "{\\rtf1 old}");
    type(u"text"_qs);
    // Two queued answers: the locked file first, then the writable one.
    dlg.answer(locked);
    dlg.answer(open);
    note->Saveas1->trigger();
    ASSERT_EQ(dlg.asked().size(), 3);  // save dialog, refusal, save dialog again
    EXPECT_EQ(dlg.asked().at(1).kind, u"message"_qs);
    EXPECT_TRUE(dlg.asked().at(1).text.contains(u"read-only"_qs));
    // After the refusal, the save dialog reopens on the refused name.
    EXPECT_EQ(dlg.asked().at(2).file.fileName, locked);
    EXPECT_EQ(dir.read(u"locked.rtf"_qs), QByteArray("{\\rtf1 keep}"));
    EXPECT_EQ(note->fileName(), open);
    EXPECT_TRUE(dir.read(u"open.rtf"_qs).contains("text"));
}

// The opened file has a \header part that the note cannot show. Save as warns before writing. No
// writes nothing, so the old name stays and the note remains changed. Later, Yes lets Save write
// over the original file, and that answer is remembered for the note.
TEST_F(EditFormTest, SavingWithoutPartsTheNoteCannotShowAsksFirstAndKeepsTheNameOnNo)
{
    const QString path = dir.write(u"letter.rtf"_qs, "{\\rtf1{\\header Head}Body}");
    TEditForm *opened = frame.New1Click();
    ASSERT_TRUE(opened->openFile(path));
    const QString other = dir.write(u"other.rtf"_qs, "{\\rtf1 x}");
    // The caret is at the start after opening, so "New " lands before "Body".
    QTest::keyClicks(opened->Editor, u"New "_qs);
    dlg.answer(other);
    dlg.answer(BoxButton::No);
    opened->Saveas1->trigger();
    ASSERT_EQ(dlg.asked().size(), 2);
    EXPECT_TRUE(dlg.asked().at(1).text.contains(u"cannot show"_qs));
    EXPECT_EQ(opened->fileName(), path);  // nothing written, so no new name either
    EXPECT_EQ(dir.read(u"other.rtf"_qs), QByteArray("{\\rtf1 x}"));
    EXPECT_TRUE(opened->Editor->document()->isModified());
    dlg.answer(BoxButton::Yes);
    opened->Save1->trigger();
    // The save went back to the note's own file, since the name never changed.
    EXPECT_TRUE(dir.read(u"letter.rtf"_qs).contains("New Body"));
    opened->Save1->trigger();  // asked once per note
    EXPECT_EQ(dlg.asked().size(), 3);
}

// The link covers "there". In the plain text "go there now", position 5 is the "e" inside it. The
// openLink hook is replaced with a recorder, so nothing is launched.
TEST_F(EditFormTest, CtrlClickOnALinkOpensItsTarget)
{
    const QString path = dir.write(u"links.rtf"_qs,
                                   "{\\rtf1 go {\\field{\\*\\fldinst HYPERLINK "
                                   "\"https://example.org/\"}{\\fldrslt there}} now}");
    TEditForm *opened = frame.New1Click();
    ASSERT_TRUE(opened->openFile(path));
    QList<QUrl> opens;
    opened->openLink = [&opens](const QUrl &u) { opens << u; };
    opened->resize(400, 300);
    QTextCursor c(opened->Editor->document());
    c.setPosition(5);
    const QPoint onLink = opened->Editor->cursorRect(c).center();
    QTest::mouseClick(opened->Editor->viewport(), Qt::LeftButton, Qt::NoModifier, onLink);
    EXPECT_TRUE(opens.isEmpty());  // a plain click only places the caret
    QTest::mouseClick(opened->Editor->viewport(), Qt::LeftButton, Qt::ControlModifier, onLink);
    EXPECT_EQ(opens, QList<QUrl>{QUrl(u"https://example.org/"_qs)});
}

TEST_F(EditFormTest, TextTypedJustAfterAFootnoteNumberIsKeptOnSave)
{
    // Digits most of all: joined to the number they would be taken for it.
    const QString path = dir.write(u"footnote.rtf"_qs, "{\\rtf1 a{\\super\\chftn}{\\footnote n}b}");
    TEditForm *opened = frame.New1Click();
    ASSERT_TRUE(opened->openFile(path));
    QTextCursor after(opened->Editor->document());
    // "a" and "b" hold no digits, so the first '1' is the footnote number, and the caret goes just
    // after it.
    after.setPosition(opened->Editor->toPlainText().indexOf(u'1') + 1);
    opened->Editor->setTextCursor(after);
    QTest::keyClicks(opened->Editor, u"23 x"_qs);
    ASSERT_TRUE(opened->Editor->toPlainText().contains(u"123 x"_qs));
    QTextDocument again;
    // A write and read back through RTF must give the same plain text, with the typed digits kept
    // as text.
    ASSERT_TRUE(readRtf(writeRtf(*opened->Editor->document()), &again));
    EXPECT_EQ(again.toPlainText(), opened->Editor->toPlainText());
    opened->Editor->document()->setModified(false);
}

// The first Print is cancelled and must leave no file. The second one, accepted, prints through
// onPrint into a PDF file. The test then checks the job title and the text on the page.
TEST_F(EditFormTest, PrintsTheNoteAsOneJobTitledWithItsName)
{
    type(u"Printed words"_qs);
    const QString pdf = dir.file(u"out.pdf"_qs);
    dlg.onPrint = [&](QPrinter *p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    };
    dlg.cancelNext();
    note->Print1->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    dlg.answer(true);
    note->Print1->trigger();
    const QByteArray bytes = dir.read(u"out.pdf"_qs);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The job's title is the file name, in the document's information.
    QByteArray title("\xFE\xFF");
    for (QChar ch : u"Divara Rodevu"_qs)
        title += char(ch.unicode() >> 8), title += char(ch.unicode() & 0xFF);
    EXPECT_TRUE(bytes.contains(title));
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_qs);
    // Only the text check needs this external tool; the title check above has already run.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(pdftotext, {pdf, u"-"_qs});
    // Wait up to 30 seconds for the converter.
    ASSERT_TRUE(p.waitForFinished(30000));
    // The page carries its number below the text.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.constFirst(), u"Printed words"_qs);
}

}  // namespace
