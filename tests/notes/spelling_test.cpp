// Spelling in a note: the red wave on misspelt words only (and only what is on screen of
// a long note), the context menu's suggestions, Ignore and Add to dictionary, the
// Spelling menu's choices kept for the next start, and files saved as without it.
#include "notes/core/notefile.h"
#include "notes/ui/editform.h"
#include "notes/ui/spelling.h"
#include "tests/support/scratchfolder.h"

#include "tests/support/qtest.h"
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {
// Each test starts with no saved spelling settings and no word list, builds a Spelling for en_US
// from the system folders, and skips when no English dictionary is found. It then shows a 400 by
// 300 note and attaches the spelling to it.
class SpellingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both files are removed before the Spelling is built, so a choice saved by an earlier
        // test is not read here. That covers checking turned off, German chosen, or a word added.
        QFile::remove(Spelling::settingsFile());
        QFile::remove(SpellChecker::wordListFile());
        spelling = std::make_unique<Spelling>(nullptr, SpellChecker::systemFolders(),
                                              QLocale(u"en_US"_qs));
        // Constructing the Spelling with only an empty folder leaves it off (see the last test),
        // so off here means no en_US dictionary was found.
        if (!spelling->isOn())
            GTEST_SKIP() << "no en_US dictionary in the hunspell folders (hunspell-en-us)";
        // The fixed size fixes how much of a long note is on screen, and that is the part that
        // gets checked.
        note.resize(400, 300);
        note.show();
        spelling->attach(note);
    }
    void TearDown() override { note.Editor->document()->setModified(false); }

    void show(const QString &text)
    {
        // The waves come from event processing, not from setPlainText itself, so the text is only
        // ready to inspect after settle.
        note.Editor->setPlainText(text);
        settle();
    }
    static void settle()
    {
        // Settling is a fixed three rounds rather than a wait on a condition, so work that posts
        // further work a couple of times still runs before the test looks.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The words under a wave, in order.
    QStringList waved() const
    {
        QStringList out;
        // Only selections underlined with SpellCheckUnderline count; any other extra selection the
        // editor carries is left out.
        QList<QTextEdit::ExtraSelection> marks = note.Editor->extraSelections();
        // Sorting by selection start makes the list read in text order, whatever order the
        // selections were added in.
        std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) {
            return a.cursor.selectionStart() < b.cursor.selectionStart();
        });
        for (const QTextEdit::ExtraSelection &m : marks)
            if (m.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                out << m.cursor.selectedText();
        return out;
    }
    // Opens the context menu on the first letter of the word; its actions.
    QList<QAction *> popupOn(const QString &word)
    {
        QTextCursor c(note.Editor->document());
        // The cursor is placed one past the word's start, inside the word. For "one wrnog word",
        // indexOf gives 4 and the position is 5, between 'w' and 'r'. A word not in the text gives
        // -1 + 1 = 0.
        c.setPosition(int(note.Editor->toPlainText().indexOf(word)) + 1);
        const QPoint at = note.Editor->cursorRect(c).center();
        // The signal is emitted directly, as a right click at that point would, so the menu is
        // built without a real mouse event.
        Q_EMIT note.Editor->customContextMenuRequested(at);
        // The menu is hidden at once so no popup stays open; its actions are still there to read.
        note.PopupMenu1->hide();
        return note.PopupMenu1->actions();
    }
    static QStringList texts(const QList<QAction *> &actions)
    {
        QStringList out;
        // Separators become "-" so an expected list can say where the break falls.
        for (QAction *a : actions)
            out << (a->isSeparator() ? u"-"_qs : a->text());
        return out;
    }
    QMenu *spellingMenu() const { return note.findChild<QMenu *>(u"SpellingMenu"_qs); }

    // Members are destroyed in reverse order, so the note goes before this Spelling that was
    // attached to it.
    std::unique_ptr<Spelling> spelling;
    TEditForm note;
    ScratchFolder dir;
};

TEST_F(SpellingTest, WavesOnlyTheMisspeltWordsAndFollowsTyping)
{
    // The acronym, the ordinal and the web address with a misspelt host are all left unwaved; only
    // the two plain misspellings count.
    show(u"This sentance has NASA, 3rd and http://exmple.org but one wrnog word.\nfine"_qs);
    EXPECT_EQ(waved(), (QStringList{u"sentance"_qs, u"wrnog"_qs}));
    QTextCursor end(note.Editor->document());
    end.movePosition(QTextCursor::End);
    // The cursor goes to the very end, after "fine" on the second line, so the typed word starts a
    // new word there.
    note.Editor->setTextCursor(end);
    QTest::keyClicks(note.Editor, u" speling"_qs);
    settle();
    // The new word is waved after typing and settling, without the text being set again.
    EXPECT_EQ(waved(), (QStringList{u"sentance"_qs, u"wrnog"_qs, u"speling"_qs}));
}

TEST_F(SpellingTest, TheWaveIsDrawnRedUnderTheWordOnly)
{
    // "fine" covers 0 to 4, "wrnog" 5 to 10 and the second "fine" 11 to 15; these ranges are
    // passed to redUnder below.
    show(u"fine wrnog fine"_qs);
    // Red drawn in the strip under each word's letters, as the screen shows it.
    const QImage screen = note.Editor->viewport()->grab().toImage();
    const auto redUnder = [&](int from, int to) {
        QTextCursor c(note.Editor->document());
        c.setPosition(from);
        const QRect start = note.Editor->cursorRect(c);
        c.setPosition(to);
        const QRect end = note.Editor->cursorRect(c);
        // Columns start one past the first cursor's left edge and stop before the end cursor,
        // keeping clear of the neighbouring words.
        for (int x = start.left() + 1; x < end.left(); ++x)
            for (int y = start.center().y(); y <= start.bottom() + 2 && y < screen.height(); ++y) {
                const QColor p = screen.pixelColor(x, y);
                if (p.red() - p.green() > 60 && p.blue() < 80)  // red, blended into the page
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(redUnder(5, 10));
    // Red under either neighbouring word would mean the wave spilled past the misspelt one.
    EXPECT_FALSE(redUnder(0, 4));
    EXPECT_FALSE(redUnder(11, 15));
}

TEST_F(SpellingTest, ASuggestionReplacesTheWordAsOneUndoStep)
{
    show(u"one wrnog word"_qs);
    const QStringList items = texts(popupOn(u"wrnog"_qs));
    // At least one suggestion must come before Ignore, and Ignore at index 5 or less allows at
    // most five suggestions.
    const qsizetype ignore = items.indexOf(u"&Ignore"_qs);
    ASSERT_GT(ignore, 0) << items.join(u'|').toStdString();
    EXPECT_LE(ignore, 5);
    EXPECT_TRUE(items.mid(0, ignore).contains(u"wrong"_qs));
    // After Ignore and Add to dictionary, the separator leads into the editor's own three items.
    EXPECT_EQ(items.mid(ignore),
              (QStringList{u"&Ignore"_qs, u"&Add to dictionary"_qs, u"-"_qs, u"Cu&t"_qs,
                           u"&Copy"_qs, u"&Paste"_qs}));

    // A fresh menu is opened to trigger from, and the index found in the first menu is reused.
    // This relies on the menu being built the same way for the same word.
    popupOn(u"wrnog"_qs).at(items.indexOf(u"wrong"_qs))->trigger();
    settle();
    EXPECT_EQ(note.Editor->toPlainText(), u"one wrong word"_qs);
    EXPECT_TRUE(waved().isEmpty());
    // A single undo gives back the misspelt word, so the replacement went in as one undo step.
    note.Editor->undo();
    EXPECT_EQ(note.Editor->toPlainText(), u"one wrnog word"_qs);

    // A right word, or a place with no word, keeps the menu as it was.
    EXPECT_EQ(texts(popupOn(u"word"_qs)), (QStringList{u"Cu&t"_qs, u"&Copy"_qs, u"&Paste"_qs}));
}

TEST_F(SpellingTest, IgnoreLastsTheSessionAddedWordsAreKept)
{
    // Both words are unknown to the dictionary, so both start waved.
    show(u"zorbly and Quorvelish"_qs);
    ASSERT_EQ(waved(), (QStringList{u"zorbly"_qs, u"Quorvelish"_qs}));
    const QList<QAction *> items = popupOn(u"zorbly"_qs);
    items.at(texts(items).indexOf(u"&Ignore"_qs))->trigger();
    settle();
    EXPECT_EQ(waved(), QStringList{u"Quorvelish"_qs});
    const QList<QAction *> more = popupOn(u"Quorvelish"_qs);
    more.at(texts(more).indexOf(u"&Add to dictionary"_qs))->trigger();
    settle();
    EXPECT_TRUE(waved().isEmpty());

    // A new Spelling is what the next start would build: it reads the word list written by Add to
    // dictionary, but not the session's ignored words.
    Spelling next(nullptr, SpellChecker::systemFolders(), QLocale(u"en_US"_qs));
    ASSERT_TRUE(next.isOn());
    EXPECT_TRUE(next.checker().isCorrect(u"Quorvelish"_qs));
    EXPECT_FALSE(next.checker().isCorrect(u"zorbly"_qs));
}

TEST_F(SpellingTest, TheMenuTurnsCheckingOffAndChoosesTheDictionaryForGood)
{
    // "Straße" is waved because it is not English.
    show(u"wrnog Straße"_qs);
    ASSERT_EQ(waved(), (QStringList{u"wrnog"_qs, u"Straße"_qs}));
    QMenu *menu = spellingMenu();
    ASSERT_TRUE(menu);
    // The menu's items are filled in on aboutToShow, so the signal is emitted before its actions
    // are read.
    Q_EMIT menu->aboutToShow();
    // The first action is the on/off check item, and it starts checked.
    QAction *check = menu->actions().value(0);
    ASSERT_TRUE(check->isChecked());
    check->trigger();
    settle();
    EXPECT_TRUE(waved().isEmpty());
    // With checking off, the context menu on a misspelt word has no Ignore.
    EXPECT_TRUE(texts(popupOn(u"wrnog"_qs)).indexOf(u"&Ignore"_qs) < 0);
    // A new Spelling reads the saved settings and stays off.
    EXPECT_FALSE(Spelling(nullptr, SpellChecker::systemFolders(), QLocale(u"en_US"_qs)).isOn());

    Q_EMIT menu->aboutToShow();
    QAction *german = nullptr;
    // The dictionary item is found by its displayed language name.
    for (QAction *a : menu->actions())
        if (a->text() == u"Deutsch (Deutschland)"_qs)
            german = a;
    if (!german)
        GTEST_SKIP() << "no de_DE dictionary in the hunspell folders (hunspell-de-de)";
    german->trigger();  // checking goes on again, in German
    settle();
    // In German, "Straße" is accepted and "wrnog" is still wrong.
    EXPECT_EQ(waved(), QStringList{u"wrnog"_qs});
    // Although built with the en_US locale, the new Spelling reports de_DE, so the saved choice
    // wins over the locale.
    Spelling next(nullptr, SpellChecker::systemFolders(), QLocale(u"en_US"_qs));
    EXPECT_TRUE(next.isOn());
    EXPECT_EQ(next.checker().language(), u"de_DE"_qs);
}

TEST_F(SpellingTest, OnlyWhatIsOnScreenIsCheckedUntilItScrollsIntoViewLayingNothingOut)
{
    QStringList lines;
    // Every one of the 3000 lines has a misspelt word, so checking everything would give 3000
    // waves.
    for (int i = 0; i < 3000; ++i)
        lines << u"line wrnog %1"_qs.arg(i);
    show(lines.join(u'\n'));
    const qsizetype before = waved().size();
    EXPECT_GT(before, 0);
    // Fewer than 1500 waves means less than half the note was checked while only its start was on
    // screen.
    EXPECT_LT(before, 1500);
    const QTextBlock last = note.Editor->document()->lastBlock();
    const auto lastWaved = [&] {
        for (const QTextEdit::ExtraSelection &m : note.Editor->extraSelections())
            if (m.cursor.block() == last)
                return true;
        return false;
    };
    EXPECT_FALSE(lastWaved());
    // The waves of the newly checked text lay nothing out again: the document is not told
    // of a change, which would have it lay out everything after the changed place.
    int changes = 0;
    // Changes are counted only from here on, after the first check.
    QObject::connect(note.Editor->document(), &QTextDocument::contentsChange,
                     [&changes] { ++changes; });
    // Scrolling to the maximum brings the last block on screen, and that is what triggers its
    // check.
    note.Editor->verticalScrollBar()->setValue(note.Editor->verticalScrollBar()->maximum());
    settle();
    EXPECT_TRUE(lastWaved());
    EXPECT_EQ(changes, 0);
}

TEST_F(SpellingTest, AnOpenedFileIsCheckedAndSavesTheSameWithTheWavesOrWithout)
{
    // The note holds a bold run, so the file has formatting to keep besides the misspelt word.
    const QString path = dir.write(u"in.rtf"_qs, "{\\rtf1\\ansi {\\b Bold} wrnog text\\par}");
    note.openFile(path);
    settle();
    EXPECT_EQ(waved(), QStringList{u"wrnog"_qs});
    // The first file is saved while the wave is shown.
    saveNote(dir.file(u"on.rtf"_qs), *note.Editor->document());
    // The second file is saved after checking is turned off and the waves are gone.
    spelling->setOn(false);
    settle();
    EXPECT_TRUE(waved().isEmpty());
    saveNote(dir.file(u"off.rtf"_qs), *note.Editor->document());
    // Identical bytes show the waves added nothing to the saved document.
    EXPECT_EQ(dir.read(u"on.rtf"_qs), dir.read(u"off.rtf"_qs));
    // No underline control word in the file means the wave was not saved as formatting.
    EXPECT_FALSE(dir.read(u"on.rtf"_qs).contains("\\ul"));
}

TEST_F(SpellingTest, TheWavesLeaveANotesChangedStateAsItWas)
{
    // A note given back after a session's end is changed; an opened file is not.
    note.recover(u"kept.rtf"_qs, "{\\rtf1\\ansi kept wrnog words\\par}");
    settle();
    ASSERT_EQ(waved(), QStringList{u"wrnog"_qs});
    // A recovered note stays changed after the wave is drawn.
    EXPECT_TRUE(note.Editor->document()->isModified());
    note.openFile(dir.write(u"in.rtf"_qs, "{\\rtf1\\ansi opened wrnog words\\par}"));
    settle();
    ASSERT_EQ(waved(), QStringList{u"wrnog"_qs});
    // An opened file stays unchanged after the wave is drawn.
    EXPECT_FALSE(note.Editor->document()->isModified());
}

TEST(SpellingWithoutDictionary, ChecksNothingAndTheMenuSaysSo)
{
    ScratchFolder empty;
    // The only folder searched is an empty scratch folder, so no dictionary is found.
    Spelling spelling(nullptr, {empty.path()}, QLocale(u"en_US"_qs));
    TEditForm note;
    note.show();
    spelling.attach(note);
    note.Editor->setPlainText(u"wrnog"_qs);
    QCoreApplication::processEvents();
    EXPECT_FALSE(spelling.isOn());
    // No highlighter is attached to the editor when there is no dictionary.
    EXPECT_FALSE(note.Editor->findChild<QSyntaxHighlighter *>());
    QMenu *menu = note.findChild<QMenu *>(u"SpellingMenu"_qs);
    Q_EMIT menu->aboutToShow();
    // Without a dictionary the Spelling menu has three items: a disabled check item first and the
    // "No dictionary installed" notice third.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_FALSE(menu->actions().at(0)->isEnabled());
    EXPECT_EQ(menu->actions().at(2)->text(), u"No dictionary installed"_qs);
    Q_EMIT note.Editor->customContextMenuRequested(QPoint(5, 5));
    note.PopupMenu1->hide();
    // The context menu gains nothing, keeping only its three own items.
    EXPECT_EQ(note.PopupMenu1->actions().size(), 3);
}
}  // namespace
