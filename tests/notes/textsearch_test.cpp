// Finding and replacing in a note's document: whole words and case, going round the end,
// replacing all as one undo step, and the hit list's lines.
#include "notes/core/textsearch.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// Each row holds a name, search options and the number of hits expected for "cat". From the rows,
// the first option is whole words and the second is match case.
struct FindCase {
    const char *name;
    SearchOptions options;
    int hits;
};

class FindOptionsTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindOptionsTest, CountsHitsAsTheOptionsSay)
{
    // "cat" occurs as Cat, cat, the start of catalogue, the cat in cat's and CAT. That is 5 with
    // no options and 4 as whole words (catalogue dropped). Matching case gives 3 (cat, catalogue,
    // cat's), and both options give 2.
    QTextDocument doc(u"Cat cat catalogue\nthe cat's CAT"_qs);
    EXPECT_EQ(findAll(doc, u"cat"_qs, GetParam().options).size(), GetParam().hits);
}

// The row's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Options, FindOptionsTest,
                         ::testing::Values(FindCase{"Any", {false, false}, 5},
                                           FindCase{"WholeWords", {true, false}, 4},
                                           FindCase{"MatchCase", {false, true}, 3},
                                           FindCase{"Both", {true, true}, 2}),
                         [](const auto &row) { return std::string(row.param.name); });

// The plain text the search runs over stands for the document: paragraph ends, spaces
// that do not break, words at the ends of paragraphs.
struct PlainCase {
    const char *name;
    const char16_t *text;
    const char16_t *find;
    SearchOptions options;
    // at holds the expected start position of each hit, in order.
    QList<int> at;
};

class PlainTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextTest, FindsWhatTheDocumentHolds)
{
    // The text becomes a plain-text document, split into paragraphs at each newline.
    QTextDocument doc(QString::fromUtf16(GetParam().text));
    QList<int> at;
    for (const SearchHit &hit : findAll(doc, QString::fromUtf16(GetParam().find), GetParam().options))
        at << hit.position;
    EXPECT_EQ(at, GetParam().at);
}

// "cats" at 8 fails as a whole word, so only 0 and 4 are found. The paragraph break in
// "black\ncat" does not match the space in "k c". In "x￼cat", the object replacement character
// counts as a word boundary, so the whole word "cat" is found at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainTextTest,
    ::testing::Values(
        PlainCase{"WordsAtParagraphEnds", u"cat\ncat\ncats", u"cat", {true, false}, {0, 4}},
        PlainCase{"NoHitAcrossParagraphs", u"black\ncat", u"k c", {}, {}},
        PlainCase{"NoBreakSpaceIsASpace", u"a b a b", u"a b", {}, {0, 4}},
        PlainCase{"WholeWordAfterAPartOne", u"cats cat", u"cat", {true, false}, {5}},
        PlainCase{"CaseFolded", u"Été éTÉ", u"été", {}, {0, 4}},
        PlainCase{"PictureIsNoLetter", u"x￼cat", u"cat", {true, false}, {2}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(TextSearch, FindsOnwardAndBackGoingRoundTheEnd)
{
    QTextDocument doc(u"one two one two"_qs);
    QTextCursor at(&doc);
    // Searching on from the start, "two" is found at 4 and then at 12.
    at = findText(doc, u"two"_qs, at, {});
    EXPECT_EQ(at.selectionStart(), 4);
    at = findText(doc, u"two"_qs, at, {});
    EXPECT_EQ(at.selectionStart(), 12);
    // From the last hit, the search goes round the end back to 4.
    at = findText(doc, u"two"_qs, at, {});
    EXPECT_EQ(at.selectionStart(), 4);  // round the end
    // Searching backward from the hit at 4 goes round the start to 12.
    at = findText(doc, u"two"_qs, at, {}, true);
    EXPECT_EQ(at.selectionStart(), 12);  // backward, round the start
    // Both a text that is absent and an empty search text give a null cursor.
    EXPECT_TRUE(findText(doc, u"three"_qs, at, {}).isNull());
    EXPECT_TRUE(findText(doc, QString(), at, {}).isNull());
}

TEST(TextSearch, ReplaceAllIsOneUndoStepAndDoesNotFindItsOwnText)
{
    QTextDocument doc(u"a cat, a Cat, a concatenation"_qs);
    // As whole words and ignoring case, "cat" at 2 and "Cat" at 9 are replaced, but not the "cat"
    // inside concatenation. The inserted "cat cat" is not searched again, so the count stays 2.
    EXPECT_EQ(replaceAll(doc, u"cat"_qs, u"cat cat"_qs, {true, false}), 2);
    EXPECT_EQ(doc.toPlainText(), u"a cat cat, a cat cat, a concatenation"_qs);
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), u"a cat, a Cat, a concatenation"_qs);
    const int revision = doc.revision();
    // With no hits, the document's revision does not change.
    EXPECT_EQ(replaceAll(doc, u"dog"_qs, u"x"_qs, {}), 0);
    EXPECT_EQ(doc.revision(), revision);
    // The earlier undo left a redo available, so replaceAll did not push an empty step that would
    // have cleared it.
    EXPECT_TRUE(doc.isRedoAvailable());  // an empty step would have cut off the redo
}

TEST(TextSearch, ReplaceAllKeepsEachHitsFormatAcrossALongNoteAndUndoesAsOne)
{
    // Hits far apart in a note with a page, as a shown note has: laid out again lazily.
    QTextDocument doc;
    // The page width makes the document lay itself out, and a height of -1 lets it grow without
    // pages.
    doc.setPageSize(QSizeF(400, -1));
    QTextCharFormat plain, bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor c(&doc);
    // Undo is off while the note is built, so after the replace is undone no undo is left.
    doc.setUndoRedoEnabled(false);
    // Each filler is 12 characters 100 times, 1200 in all, so each block holds 1200 characters of
    // filler, then "cat", then " end".
    const QString filler = QString(u"filler text "_qs).repeated(100);
    for (int i = 0; i < 200; ++i) {
        c.insertText(filler, plain);
        c.insertText(u"cat"_qs, i % 2 ? bold : plain);
        c.insertText(u" end\n"_qs, plain);
    }
    doc.setUndoRedoEnabled(true);
    const QString before = doc.toPlainText();
    EXPECT_EQ(replaceAll(doc, u"cat"_qs, u"lion"_qs, {}), 200);
    EXPECT_EQ(doc.pageSize(), QSizeF(400, -1));
    EXPECT_EQ(doc.toPlainText(), QString(before).replace(u"cat"_qs, u"lion"_qs));
    int i = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && i < 200; b = b.next(), ++i) {
        QTextCursor word(b);
        // "lion" starts at 1200 in its block. Position 1202 lies after 'i', and charFormat reads
        // the character before the cursor.
        word.setPosition(b.position() + int(filler.size()) + 2);  // within "lion"
        EXPECT_EQ(word.charFormat().fontWeight(), i % 2 ? QFont::Bold : QFont::Normal) << i;
    }
    // A positive height shows the document was laid out again after the replace.
    EXPECT_GT(doc.size().height(), 0);
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), before);
    EXPECT_FALSE(doc.isUndoAvailable());
}

TEST(TextSearch, IsHitOnlyForTheWholeSelectionOfAHit)
{
    QTextDocument doc(u"Cat catalogue"_qs);
    QTextCursor c(&doc);
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    EXPECT_TRUE(isHit(c, u"cat"_qs, {}));
    // Matching case rejects "Cat" for "cat".
    EXPECT_FALSE(isHit(c, u"cat"_qs, {false, true}));
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    // Positions 4 to 7 are the "cat" that begins catalogue, which is not a whole word.
    EXPECT_FALSE(isHit(c, u"cat"_qs, {true, false}));
    c.setPosition(4);
    // A cursor with no selection is never a hit.
    EXPECT_FALSE(isHit(c, u"cat"_qs, {}));
}

TEST(TextSearch, HitsCarryTheirLineAndATrimmedContext)
{
    QTextDocument doc(u"first line\n"_qs + QString(100, u'x') + u" needle "_qs + QString(100, u'y'));
    const QList<SearchHit> hits = findAll(doc, u"needle"_qs, {});
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].line, 2);
    // "first line\n" is 11 characters, and the 100 x's and a space are 101 more, so the hit starts
    // at 112.
    EXPECT_EQ(hits[0].position, 11 + 101);
    EXPECT_EQ(hits[0].length, 6);
    // The context is cut at both ends and marked with an ellipsis, keeping it under 100
    // characters.
    EXPECT_TRUE(hits[0].context.startsWith(u'\u2026'));
    EXPECT_TRUE(hits[0].context.endsWith(u'\u2026'));
    EXPECT_TRUE(hits[0].context.contains(u"needle"_qs));
    EXPECT_LT(hits[0].context.size(), 100);
    // The fourth argument limits the hits to 7 of the 100 x's.
    EXPECT_EQ(findAll(doc, u"x"_qs, {}, 7).size(), 7);
}
}  // namespace
