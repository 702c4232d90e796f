// The writer: what it writes reads back the same (text, formatting, alignment), it is
// plain ASCII, and an independent reader (unrtf) finds the same Latin-1 text in it.
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "tests/notes/docmarkup.h"
#include "tests/support/scratchfolder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Set as the default font of both the built note and the document read back, so that the two
// docMarkup strings start from the same base.
const QFont kBase(QStringLiteral("MS Sans Serif"), 8);

// A note as the editor holds it: typed text in the base font, some of it formatted.
void buildNote(QTextDocument &doc)
{
    doc.setDefaultFont(kBase);
    QTextCursor c(&doc);
    // Braces, a backslash and a tab test the escapes that the next test looks for in the output.
    c.insertText(QStringLiteral("Plain {braces} \\ back\tslash "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("bold"), bold);
    QTextCharFormat mixed;
    mixed.setFontItalic(true);
    mixed.setFontUnderline(true);
    mixed.setFontStrikeOut(true);
    mixed.setForeground(QColor(0x12, 0x34, 0x56));
    mixed.setFontFamilies({QStringLiteral("Courier New")});
    mixed.setFontPointSize(14);
    c.insertText(QStringLiteral(" mixed"), mixed);
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), raised);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centre, QTextCharFormat());
    // Latin-1 letters, the euro sign, Cyrillic, a character outside the Basic Multilingual Plane
    // and a line separator. Each needs a different escape form.
    c.insertText(QStringLiteral("café € Привет 😊 é1 line") + QChar::LineSeparator
                 + QStringLiteral("break"));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right, QTextCharFormat());
    c.insertText(QStringLiteral("  spaces kept  "));
    // Two block breaks in a row leave one empty paragraph between "spaces kept" and "last".
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());  // an empty paragraph
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("last"));
}

TEST(RtfWriter, ReadsBackWithTheSameTextFormattingAndAlignment)
{
    QTextDocument note;
    buildNote(note);
    const QByteArray rtf = writeRtf(note);
    QTextDocument back;
    back.setDefaultFont(kBase);
    ASSERT_TRUE(readRtf(rtf, &back));
    // toRawText keeps the line separator as it is, where toPlainText would turn it into a newline
    // and hide a \line read back as \par.
    EXPECT_EQ(back.toRawText(), note.toRawText());
    EXPECT_EQ(docMarkup(back), docMarkup(note));
    // Writing the read document again gives the same bytes: nothing drifts.
    EXPECT_EQ(writeRtf(back), rtf);
}

TEST(RtfWriter, WritesAsciiWithUnicodeEscapesAndFallbacks)
{
    QTextDocument note;
    buildNote(note);
    const QByteArray rtf = writeRtf(note);
    // The file declares ANSI with code page 1252, the page its 8-bit fallbacks are written in.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    for (char ch : rtf)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
    EXPECT_TRUE(rtf.contains("caf\\u233\\'e9"));
    EXPECT_TRUE(rtf.contains("\\u8364\\'80"));
    EXPECT_TRUE(rtf.contains("\\u-10179\\'3f\\u-8694\\'3f"));  // astral characters as two halves
    EXPECT_TRUE(rtf.contains("\\u1055\\'3f"));
    EXPECT_TRUE(rtf.contains("\\{braces\\} \\\\ back\\tab slash"));
}

TEST(RtfWriter, EmptyDocumentIsStillAValidFile)
{
    QTextDocument empty;
    // An empty document must still give braces that balance and a file that reads back as empty.
    const QByteArray rtf = writeRtf(empty);
    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, &back));
    EXPECT_TRUE(back.isEmpty());
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));
}

TEST(RtfWriter, UnrtfReadsTheSameLatin1Text)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    QTextDocument note;
    note.setDefaultFont(kBase);
    QTextCursor c(&note);
    // Only Latin-1 characters are used, so unrtf's output read with fromLatin1 can match exactly.
    c.insertText(QStringLiteral("Grüße aus Köln, déjà vu, señor, ©"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral(" fett{}"), bold);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centre, QTextCharFormat());
    c.insertText(QStringLiteral("Zweite Zeile ½ ¿qué?"));
    ScratchFolder dir;
    const QString path = dir.write(QStringLiteral("note.rtf"), writeRtf(note));
    QProcess p;
    p.start(unrtf, {QStringLiteral("--text"), path});
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList lines = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // unrtf opens with comment lines and a rule before the text.
    lines.removeIf([](const QString &l) {
        return l.startsWith(QLatin1String("###")) || l.startsWith(QLatin1String("-----"));
    });
    // Output lines are joined with spaces and both sides are collapsed, so the paragraph break and
    // unrtf's line wrapping compare as single spaces.
    EXPECT_EQ(collapseSpaces(lines.join(QLatin1Char(' '))), collapseSpaces(note.toPlainText()));
}

}  // namespace
