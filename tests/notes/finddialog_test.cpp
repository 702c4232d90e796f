// The Find and Replace window over the frame's notes: finding onward and back, replacing
// one hit after another and all at once, and the hit list across the open notes.
#include "notes/ui/editform.h"
#include "notes/ui/finddialog.h"
#include "notes/ui/frameform.h"
#include "platform/ui/guard.h"
#include "tests/support/qtest.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/windowchecks.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class FindDialogTest : public ::testing::Test {
protected:
    // Two notes with known text are made before the dialog is fetched, so every test starts from
    // the same hits.
    void SetUp() override
    {
        setApplicationTitle(QStringLiteral("Jotterly"));
        frame.show();
        first = noteWith(u"Apples and pears.\nMore apples, pineapples."_qs);
        second = noteWith(u"No fruit here.\nApple pie."_qs);
        // Checks that the dialog does not exist until findDialog() is first called on the frame.
        EXPECT_EQ(frame.findChild<TFindDialog *>(), nullptr);  // made when first wanted
        finder = &frame.findDialog();
    }
    void TearDown() override
    {
        for (TEditForm *n : frame.notes())
            n->Editor->document()->setModified(false);
    }
    TEditForm *noteWith(const QString &text)
    {
        TEditForm *n = frame.New1Click();
        n->Editor->setPlainText(text);
        return n;
    }
    // Looks up a menu action of the note's Edit menu by its object name, so tests trigger the same
    // actions the shortcuts do.
    QAction *item(TEditForm *n, const char *name)
    {
        return n->Edit1->findChild<QAction *>(QLatin1String(name));
    }
    QString selected(TEditForm *n) { return n->Editor->textCursor().selectedText(); }
    // Start of the current selection, or the caret position when nothing is selected: the offset
    // of the hit just shown.
    int at(TEditForm *n) { return n->Editor->textCursor().selectionStart(); }

    ScriptedDialogs dlg;
    TFrameForm frame;
    TEditForm *first = nullptr, *second = nullptr;
    TFindDialog *finder = nullptr;
};

// Both notes hold "apple" in some case. Searches run in the note made active here, so a selection
// turning up in the other note would mean the wrong note was searched.
TEST_F(FindDialogTest, FindsInTheActiveNoteOnwardAndBack)
{
    ASSERT_NE(finder, nullptr);
    frame.clientArea()->setActiveSubWindow(first);
    item(first, "Find1")->trigger();
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(finder->windowTitle(), u"Find"_qs);
    EXPECT_FALSE(finder->ReplaceEdit->isVisible());
    finder->FindEdit->setText(u"apple"_qs);
    finder->FindNextButton->click();
    // Matching ignores case by default, so "Apples" at offset 0 is the first hit.
    EXPECT_EQ(at(first), 0);
    item(first, "Findnext1")->trigger();  // F3
    // The first line "Apples and pears." is 17 characters, and the newline is at 17, so "More "
    // fills 18 to 22 and "apples" starts at 23.
    EXPECT_EQ(at(first), 23);
    finder->WholeWordCheck->setChecked(true);
    // "Apples", "apples" and "pineapples" all have "apple" inside a longer word, so a whole-word
    // search finds nothing. The selection is left where it was and the result label names the
    // term.
    item(first, "Findnext1")->trigger();  // no whole word "apple": the hit shown stays
    EXPECT_EQ(at(first), 23);
    EXPECT_TRUE(finder->Result->text().contains(u"apple"_qs));
    finder->WholeWordCheck->setChecked(false);
    finder->MatchCaseCheck->setChecked(true);
    finder->FindEdit->setText(u"Apple"_qs);
    finder->FindNextButton->click();
    EXPECT_EQ(selected(first), u"Apple"_qs);
    EXPECT_EQ(at(first), 0);
    finder->MatchCaseCheck->setChecked(false);
    item(first, "Findprevious1")->trigger();  // Shift+F3: back round the start
    // Searching back from the hit at 0 wraps to the last hit in the note: "pineapples" starts at
    // 31, so its "apple" is at 35.
    EXPECT_EQ(at(first), 35);
    EXPECT_EQ(second->Editor->textCursor().hasSelection(), false);

    finder->FindEdit->setText(u"banana"_qs);
    finder->FindNextButton->click();
    EXPECT_TRUE(finder->Result->text().contains(u"banana"_qs));
    // unnamedControls lists controls without an object name, and the join prints them if the check
    // fails.
    EXPECT_TRUE(unnamedControls(finder).isEmpty()) << unnamedControls(finder).join(u", "_qs).toStdString();
}

TEST_F(FindDialogTest, ReplaceFindsFirstThenReplacesEachHitAndReplaceAllUndoesAsOne)
{
    frame.clientArea()->setActiveSubWindow(first);
    item(first, "Replace1")->trigger();  // Ctrl+H
    EXPECT_EQ(finder->windowTitle(), u"Replace"_qs);
    EXPECT_TRUE(finder->ReplaceEdit->isVisible());
    finder->FindEdit->setText(u"apples"_qs);
    finder->ReplaceEdit->setText(u"plums"_qs);
    finder->WholeWordCheck->setChecked(true);
    // Whole word "apples" matches "Apples" at 0 and "apples" at 23, but not "pineapples". The
    // first click only selects the hit and leaves the text alone.
    finder->ReplaceButton->click();  // finds the first
    EXPECT_EQ(first->Editor->toPlainText(), u"Apples and pears.\nMore apples, pineapples."_qs);
    EXPECT_EQ(at(first), 0);
    finder->ReplaceButton->click();  // replaces it, shows the next
    EXPECT_EQ(first->Editor->toPlainText(), u"plums and pears.\nMore apples, pineapples."_qs);
    EXPECT_EQ(selected(first), u"apples"_qs);

    // Undoing the single replacement brings back the original text before Replace all runs.
    first->Editor->undo();
    finder->ReplaceAllButton->click();
    EXPECT_EQ(first->Editor->toPlainText(), u"plums and pears.\nMore plums, pineapples."_qs);
    // Two whole-word hits were replaced, and the count appears in the result label.
    EXPECT_TRUE(finder->Result->text().contains(u"2"_qs)) << finder->Result->text().toStdString();
    EXPECT_EQ(second->Editor->toPlainText(), u"No fruit here.\nApple pie."_qs);
    // One undo takes back both replacements, so Replace all is a single undo step.
    first->Editor->undo();
    EXPECT_EQ(first->Editor->toPlainText(), u"Apples and pears.\nMore apples, pineapples."_qs);
}

TEST_F(FindDialogTest, ReplaceAllOverALongNoteKeepsTheScreensPlace)
{
    // Hits above and below the screen, spread wide enough that the note is laid out again.
    QStringList lines;
    // Every 50th line holds "rare": 20000 / 50 = 400 hits, spread from the top of the note to its
    // bottom.
    for (int i = 0; i < 20000; ++i)
        lines << (i % 50 == 0 ? u"line %1 with a rare word"_qs : u"line %1 of the note"_qs).arg(i);
    first->Editor->setPlainText(lines.join(u'\n'));
    first->showMaximized();
    frame.clientArea()->setActiveSubWindow(first);
    // Asking for the document size forces a layout of the whole document before scrolling, so the
    // scroll bar maximum is known.
    first->Editor->document()->documentLayout()->documentSize();  // laid out whole
    QCoreApplication::processEvents();
    QScrollBar *bar = first->Editor->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const auto topLine = [&] { return first->Editor->cursorForPosition(QPoint(0, 0)).block().text(); };
    const QString shown = topLine();
    // Halfway down the note the top line's number must be above 5000, which leaves hits both above
    // and below the screen.
    ASSERT_GT(shown.section(u' ', 1, 1).toInt(), 5000) << shown.toStdString();

    item(first, "Replace1")->trigger();
    finder->FindEdit->setText(u"rare"_qs);
    finder->ReplaceEdit->setText(u"seldom seen"_qs);
    finder->ReplaceAllButton->click();
    first->Editor->viewport()->repaint();
    QTest::qWait(50);
    // The same line is still at the top of the view after the replacements and a repaint, so the
    // view did not jump.
    EXPECT_EQ(topLine(), shown);
    EXPECT_EQ(first->Editor->toPlainText().count(u"seldom seen"_qs), 400);
}

TEST_F(FindDialogTest, FindInAllNotesListsHitsAndGoesToTheOneChosen)
{
    frame.clientArea()->setActiveSubWindow(first);
    finder->FindEdit->setText(u"apple"_qs);
    item(first, "Findall1")->trigger();
    ASSERT_TRUE(finder->HitList->isVisible());
    QStringList lines;
    for (int i = 0; i < finder->HitList->count(); ++i)
        lines << finder->HitList->item(i)->text();
    // One entry per hit, not per line: three in the first note (two of them on its second line)
    // and "Apple pie." in the second, 4 in all.
    ASSERT_EQ(lines.size(), 4) << lines.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(lines.constLast().contains(u"line 2"_qs));
    EXPECT_TRUE(lines.constLast().contains(u"Apple pie."_qs));

    QListWidgetItem *pie = finder->HitList->item(3);
    // Emitting the signal directly stands in for a double-click or Enter on the entry.
    Q_EMIT finder->HitList->itemActivated(pie);
    EXPECT_EQ(frame.clientArea()->currentSubWindow(), second);
    EXPECT_EQ(selected(second), u"Apple"_qs);

    // A note closed since the list was made is not gone to.
    second->close();
    // Runs the posted deletion of the closed note, so the list entry now points at a note that is
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Q_EMIT finder->HitList->itemActivated(finder->HitList->item(3));
    EXPECT_FALSE(finder->Result->text().isEmpty());
    // Going to the stale entry sets a message in the result label and does not bring back or make
    // a note.
    EXPECT_EQ(frame.notes(), QList<TEditForm *>{first});
}
}  // namespace

TEST_F(FindDialogTest, ALongNoteIsSearchedAsideAndAgainWhenItChangesMeanwhile)
{
    // Filler without the word, the word near the end: the search takes a while.
    const QString filler = QString(u"some filler words here\n"_qs).repeated(
        TFindDialog::kBackgroundChars / 23 + 1);
    // The filler is 23 characters a line and is repeated kBackgroundChars / 23 + 1 times, so the
    // text is longer than kBackgroundChars. That takes the search off the calling thread.
    first->Editor->setPlainText(filler + u"the needle\n"_qs);
    frame.clientArea()->setActiveSubWindow(first);
    item(first, "Find1")->trigger();
    finder->FindEdit->setText(u"needle"_qs);

    finder->FindNextButton->click();
    EXPECT_EQ(finder->Result->text(), u"Searching..."_qs);
    // The note changes before the answer is taken: the hit is found where it now is.
    QTextCursor start(first->Editor->document());
    // Inserting 9 characters at the start while the search runs moves the needle 9 characters
    // later than where the search began.
    start.insertText(u"new line\n"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finder->searching() && selected(first) == u"needle"_qs; }, 20000))
        << finder->Result->text().toStdString();
    // The filler, then the inserted "new line\n" (9), then "the " (4): the hit is reported where
    // the text is now.
    EXPECT_EQ(at(first), filler.size() + 9 + 4);
    EXPECT_TRUE(finder->Result->text().isEmpty());

    // Closing the window drops a search under way; nothing is selected after it.
    first->Editor->moveCursor(QTextCursor::Start);
    finder->FindNextButton->click();
    finder->close();
    // Waits for the dropped search to finish, then processes events so any late result would have
    // arrived before the check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finder->searching(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(first->Editor->textCursor().hasSelection());

    finder->FindEdit->setText(u"zebra"_qs);
    finder->FindNextButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder->Result->text() != u"Searching..."_qs; }, 20000));
    // A search that finds nothing reports it in the label instead of selecting anything.
    EXPECT_EQ(finder->Result->text(), u"\"zebra\" was not found."_qs);
}
