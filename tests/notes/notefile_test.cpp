// Notes on disk: always saved as RTF, read as RTF or plain text, and a failure never
// costs the note in memory or the file on disk.
#include "notes/core/notefile.h"
#include "platform/core/apperror.h"
#include "tests/support/scratchfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString loadText(const QString &path)
{
    QTextDocument doc;
    loadNote(path, &doc);
    EXPECT_FALSE(doc.isModified());
    return doc.toPlainText();
}

QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const AppError &e) {
        return e.message();
    }
    return {};
}

TEST(NoteFile, PlainTextIsReadAsUtf8OrWindows1252)
{
    ScratchFolder dir;
    EXPECT_EQ(loadText(dir.write("u.txt", "caf\xC3\xA9\r\nline")), u"café\nline"_qs);
    EXPECT_EQ(loadText(dir.write("w.txt", "caf\xE9 \x80")), u"café €"_qs);
    EXPECT_EQ(loadText(dir.write("e.txt", "")), QString());
    // Looks like RTF only at the very start; anything else is text.
    EXPECT_EQ(loadText(dir.write("r.txt", "x{\\rtf1 y}")), u"x{\\rtf1 y}"_qs);
}

TEST(NoteFile, SavedNoteIsRtfWhateverTheNameAndReadsBack)
{
    ScratchFolder dir;
    const QString path = dir.write("note.txt", "old text");
    QTextDocument doc;
    loadNote(path, &doc);
    doc.setPlainText(QStringLiteral("new text é\nsecond"));
    saveNote(path, doc);
    EXPECT_TRUE(dir.read("note.txt").startsWith("{\\rtf1"));
    EXPECT_EQ(loadText(path), u"new text é\nsecond"_qs);
}

TEST(NoteFile, UnreadableFileLeavesTheDocumentAlone)
{
    ScratchFolder dir;
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    const QString missing = dir.file("missing.rtf");
    EXPECT_EQ(errorOf([&] { loadNote(missing, &doc); }), u"Cannot open file "_qs + missing);
    EXPECT_EQ(errorOf([&] { loadNote(dir.path(), &doc); }), u"Cannot open file "_qs + dir.path());
    EXPECT_EQ(doc.toPlainText(), u"kept"_qs);
}

TEST(NoteFile, FailedSaveKeepsTheOldFileWhole)
{
    ScratchFolder dir;
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("new"));
    const QString noFolder = dir.file("gone/n.rtf");
    EXPECT_EQ(errorOf([&] { saveNote(noFolder, doc); }), u"Cannot create file "_qs + noFolder);
    const QString path = dir.write("ro.rtf", "{\\rtf1 old}");
    // The owner's write bit decides, also for root.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_EQ(errorOf([&] { saveNote(path, doc); }), u"Cannot create file "_qs + path);
    EXPECT_EQ(dir.read("ro.rtf"), "{\\rtf1 old}");
}

TEST(NoteFile, LargeDamagedFileLoadsWithProgressAndCanBeCancelled)
{
    // 2 MB that start like RTF and then go wrong in every way at once: groups opened
    // deeper and deeper, unknown destinations, huge numbers.
    QByteArray big = "{\\rtf1\\ansi ";
    const QByteArray chunk = "text {\\b bold \\'e9\\u8364?{\\*\\x {{{ \\fs999999999 }\\par ";
    big.reserve(2 << 20);
    while (big.size() < (2 << 20))
        big += chunk;
    ScratchFolder dir;
    const QString path = dir.write("big.rtf", big);
    QTextDocument doc;
    // Reading reports its progress, rising to the end, and goes on while it is let.
    qint64 last = 0, total = 0;
    int calls = 0;
    EXPECT_TRUE(loadNote(path, &doc, [&](qint64 done, qint64 all) {
        EXPECT_GE(done, last);
        last = done;
        total = all;
        ++calls;
        return true;
    }));
    EXPECT_GT(calls, 10);
    EXPECT_EQ(total, big.size());
    EXPECT_TRUE(doc.toPlainText().startsWith(u"text bold é€"_qs));

    // Cancelled part way, the reading stops and leaves an empty, unchanged document.
    QTextDocument cancelled;
    int left = 3;
    EXPECT_FALSE(loadNote(path, &cancelled, [&](qint64, qint64) { return --left > 0; }));
    EXPECT_TRUE(cancelled.isEmpty());
    EXPECT_FALSE(cancelled.isModified());
}

TEST(NoteFile, CaptionIsTheLastPartOfThePath)
{
    EXPECT_EQ(noteCaption(u"/home/a/notes/todo.rtf"_qs), u"todo.rtf"_qs);
    EXPECT_EQ(noteCaption(u"C:\\Notes\\todo.txt"_qs), u"todo.txt"_qs);
    EXPECT_EQ(noteCaption(u"plain"_qs), u"plain"_qs);
}

}  // namespace
