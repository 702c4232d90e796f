// Exporting a note: each format by its extension, read back by an independent reader
// (pdftotext for PDF, the OpenDocument package's content, Python's Markdown and HTML
// parsers), the note itself untouched.
#include "notes/core/noteexport.h"
#include "tests/support/scratchfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// Runs a program; its output, or a null string when it cannot run.
QString run(const QString &program, const QStringList &args)
{
    // A null string tells the caller to skip the test. A failure instead returns non-null text
    // that starts "(failed) " followed by stderr, so the checks fail and show why.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess p;
    p.start(program, args);
    // Waits at most 60 seconds. A timeout and a nonzero exit code are handled alike.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return u"(failed) "_qs + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

class NoteExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two blocks, with "list" in bold, so each format must carry a line break, a non-ASCII
        // letter, an ampersand and bold.
        QTextCursor c(&doc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText(u"Shopping "_qs);
        c.insertText(u"list"_qs, bold);
        c.insertBlock();
        // The empty format stops the bold from running on into the second block.
        c.insertText(u"Äpfel & pears"_qs, QTextCharFormat());
        // Cleared so each test can check that exporting leaves the document unmodified.
        doc.setModified(false);
    }
    QString exported(const QString &name)
    {
        const QString path = dir.file(name);
        // The format is chosen from the extension of the path.
        exportNote(doc, path);
        return path;
    }
    QTextDocument doc;
    ScratchFolder dir;
};

TEST_F(NoteExport, PdfHoldsTheText)
{
    const QString path = exported(u"note.pdf"_qs);
    const QString text = run(u"pdftotext"_qs, {path, u"-"_qs});
    if (text.isNull())
        GTEST_SKIP() << "pdftotext is not installed (poppler-utils)";
    EXPECT_TRUE(text.contains(u"Shopping list"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Äpfel & pears"_qs)) << text.toStdString();
    EXPECT_FALSE(doc.isModified());
}

TEST_F(NoteExport, OdtHoldsTheTextAndTheBold)
{
    const QString path = exported(u"note.odt"_qs);
    // An OpenDocument file is a zip package. unzip -p prints its content.xml to stdout.
    const QString content = run(u"unzip"_qs, {u"-p"_qs, path, u"content.xml"_qs});
    if (content.isNull())
        GTEST_SKIP() << "unzip is not installed";
    // In XML the ampersand appears escaped.
    EXPECT_TRUE(content.contains(u"Äpfel &amp; pears"_qs)) << content.toStdString();
    EXPECT_TRUE(content.contains(u"font-weight=\"bold\""_qs)) << content.toStdString();
}

TEST_F(NoteExport, MarkdownAndHtmlParseWithTheBold)
{
    // Markdown is converted to HTML first, and HTML is read as it is. The text is then joined with
    // single spaces and a second line says whether "list" came out bold.
    const QString script = u"import sys, markdown\n"
                           "from html.parser import HTMLParser\n"
                           "src = open(sys.argv[1], encoding='utf-8').read()\n"
                           "html = markdown.markdown(src) if sys.argv[1].endswith('.md') else src\n"
                           "class P(HTMLParser):\n"
                           "    text = ''\n"
                           "    def handle_data(self, d): P.text += d\n"
                           "P().feed(html)\n"
                           "print(' '.join(P.text.split()))\n"
                           "print('strong' if '<strong>list</strong>' in html or 'font-weight:700' in html else 'plain')\n"_qs;
    // Debian's Python, where python3-markdown puts the module, before any other on PATH.
    const QString python = QFile::exists(u"/usr/bin/python3"_qs) ? u"/usr/bin/python3"_qs
                                                                 : u"python3"_qs;
    // Both files go through the same script, and a missing Python or markdown module skips the
    // test.
    for (const QString &name : {u"note.md"_qs, u"note.html"_qs}) {
        const QString out = run(python, {u"-c"_qs, script, exported(name)});
        if (out.isNull())
            GTEST_SKIP() << "python3 is not installed";
        if (out.contains(u"No module named 'markdown'"_qs))
            GTEST_SKIP() << "Python's markdown module is not installed (python3-markdown)";
        EXPECT_TRUE(out.contains(u"Shopping list"_qs)) << name.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(u"Äpfel & pears"_qs)) << name.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(u"strong"_qs)) << name.toStdString() << out.toStdString();
    }
}

TEST_F(NoteExport, AnyOtherNameIsPlainTextAndAnUnwritablePlaceRaises)
{
    // A .txt name gives plain UTF-8 text, with the bold dropped and the blocks joined by a
    // newline.
    EXPECT_EQ(dir.read(QFileInfo(exported(u"note.txt"_qs)).fileName()),
              u"Shopping list\nÄpfel & pears"_qs.toUtf8());
    // A path inside a folder that does not exist makes exportNote throw.
    EXPECT_ANY_THROW(exportNote(doc, dir.file(u"no/such/folder/note.pdf"_qs)));
}
}  // namespace
