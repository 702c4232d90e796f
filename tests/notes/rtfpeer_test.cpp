// Every RTF file of the shared peer corpus (word processors' output and a converter's
// test files) is read with the text its .native rendering shows, and survives being
// written and read again.
#include "notes/core/rtfformat.h"
#include "notes/core/rtfreader.h"
#include "notes/core/rtfwriter.h"
#include "tests/notes/docmarkup.h"
#include "tests/support/scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString corpusDir()
{
    return qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/../shared/peer/rtf");
}

// Skips a bracketed list starting at text[i] == '[' or '{' or '(', strings included.
qsizetype skipBracketed(const QString &text, qsizetype i)
{
    int depth = 0;
    bool inString = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{' || c == u'(') {
            ++depth;
        } else if ((c == u']' || c == u'}' || c == u')') && --depth == 0) {
            return i + 1;
        }
    }
    return i;
}

// The document text of a rendering: every Str "..." outside the metadata and outside
// pictures' descriptions, with the string escapes decoded.
QString nativeText(const QString &native)
{
    qsizetype i = native.indexOf(QStringLiteral("Meta"));
    i = skipBracketed(native, native.indexOf(u'{', i));
    QString out;
    static const QRegularExpression token(QStringLiteral(R"(Image|Str ")"));
    for (;;) {
        const QRegularExpressionMatch m = token.match(native, i);
        if (!m.hasMatch())
            break;
        i = m.capturedEnd();
        if (m.captured() == u"Image") {
            i = skipBracketed(native,
                              native.indexOf(u'[', skipBracketed(native, native.indexOf(u'(', i))));
            continue;
        }
        for (; i < native.size() && native[i] != u'"'; ++i) {
            if (native[i] != u'\\') {
                out += native[i];
                continue;
            }
            const QChar e = native[++i];
            if (e.isDigit()) {
                qsizetype j = i;
                while (j < native.size() && native[j].isDigit())
                    ++j;
                out += QString::fromUcs4(
                    std::array<char32_t, 1>{char32_t(native.mid(i, j - i).toUInt())}.data(), 1);
                i = j - 1;
            } else if (e != u'&') {
                out += e;
            }
        }
        ++i;
    }
    return out;
}

QString withoutSpace(QString s)
{
    s.remove(QRegularExpression(QStringLiteral(R"([\s\x{2028}\x{2029}])")));
    return s;
}

// Paragraph-leading list markers ("1.", "ii.", a bullet, then a tab) are kept as text
// by our reader; the rendering shows lists as structure instead. A bullet written as
// \uN may have eaten its tab as the fallback character, as RTF says it should.
QString withoutListMarkers(QString text)
{
    static const QRegularExpression marker(
        QStringLiteral(
            R"(^[ \t]*(?:(?:[0-9]+|[a-zA-Z]{1,4})\.?\t|[\x{2022}\x{2043}\x{b7}\x{f0b7}]\t?))"),
        QRegularExpression::MultilineOption);
    return text.remove(marker);
}

// The text a reader sees: without hidden text, footnote numbers and pictures.
QString shownText(const QTextDocument &doc)
{
    QStringList paragraphs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString p;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat() && !f.boolProperty(rtfformat::Hidden)
                && !f.boolProperty(rtfformat::FootnoteMark))
                p += it.fragment().text();
        }
        paragraphs << p;
    }
    return paragraphs.join(QLatin1Char('\n'));
}

TEST(RtfPeerCorpus, EveryFileReadsWithItsRenderedText)
{
    const QDir dir(corpusDir());
    const QStringList files = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        // CI always has the corpus beside the checkout; elsewhere it may be missing.
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "no peer corpus at " << corpusDir().toStdString();
        GTEST_SKIP() << "no peer corpus at " << corpusDir().toStdString();
    }
    int compared = 0;
    for (const QString &name : files) {
        QTextDocument doc;
        ASSERT_TRUE(readRtf(readWholeFile(dir.filePath(name)), &doc)) << name.toStdString();
        // What we read, we write back faithfully: text, formatting and alignment.
        QTextDocument again;
        ASSERT_TRUE(readRtf(writeRtf(doc), &again));
        EXPECT_EQ(docMarkup(again).toStdString(), docMarkup(doc).toStdString())
            << name.toStdString();
        const QString nativePath = dir.filePath(
            QString(name).replace(QStringLiteral(".rtf"), QStringLiteral(".native")));
        if (!QFile::exists(nativePath)) {
            EXPECT_FALSE(doc.isEmpty()) << name.toStdString();
            continue;
        }
        const QString expected = withoutSpace(nativeText(QString::fromUtf8(readWholeFile(nativePath))));
        // Letter case is compared loosely: capitals shown by formatting (\caps) are
        // stored as typed, and the rendering prints them as shown.
        EXPECT_EQ(withoutSpace(withoutListMarkers(shownText(doc))).toUpper().toStdString(),
                  expected.toUpper().toStdString())
            << name.toStdString();
        ++compared;
    }
    EXPECT_GE(compared, 10);
}

}  // namespace
