/*
 * Tests usercheck::check against a scratch folder that holds the user file Tarn077.usr, and also
 * tests the passwordrecord helpers that build and match its records. Every check goes through the
 * fixture's check(), which passes base() as the folder and turns authentication on unless asked
 * not to. For the fixture's lifetime a SeamOverride lowers the PBKDF2 iteration count to 1000, so
 * records are quick to make. A name's first use registers a $pbkdf2-sha256$ record, and later
 * checks match against that record or against an older clear-text value. Refused names, and checks
 * with authentication off, leave the file absent, while a file that cannot be read or written
 * raises AppError.
 */
#include "launcher/planner/core/passwordrecord.h"
#include "launcher/planner/core/usercheck.h"
#include "launcher/planner/core/userfile.h"
#include "platform/core/apperror.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/seamoverride.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class UserCheckTest : public ::testing::Test {
protected:
    // auth defaults to true so most tests go through the user file; passing false tests the path
    // that skips it.
    bool check(const QString &user, const QString &pass, bool auth = true)
    {
        return usercheck::check(base(), user, pass, auth);
    }
    // check receives the folder with a trailing '/', and userFile() reads Tarn077.usr from that
    // same folder, which is where the tests expect the records.
    QString base() const { return folder.path() + QLatin1Char('/'); }
    QByteArray userFile() const { return folder.read("Tarn077.usr"); }

    // gtest builds a new fixture for each test, so each test gets its own ScratchFolder.
    ScratchFolder folder;
    // While this member lives, the seam gives 1000 iterations instead of the full 600000, so every
    // record these tests write carries "$1000$".
    SeamOverride<int> quickRecords{passwordrecord::iterationsSeam(), 1000};
};

TEST_F(UserCheckTest, FirstUseRegistersAHashRecordAndOnlyThatPasswordPassesAfterwards)
{
    EXPECT_TRUE(check("Bob", "secret"));
    const QByteArray text = userFile();
    // A new file gets a "[Pass]" section with CRLF ends, and the key is the name as it was first
    // typed.
    EXPECT_TRUE(text.startsWith("[Pass]\r\nBob=$pbkdf2-sha256$1000$"));
    EXPECT_FALSE(text.contains("secret"));
    EXPECT_TRUE(check("Bob", "secret"));
    // Names are matched without regard to case, but the password is compared exactly, as the next
    // line shows.
    EXPECT_TRUE(check("bob", "secret"));  // one entry for Bob and bob
    EXPECT_FALSE(check("BOB", "Secret"));
    EXPECT_FALSE(check("Bob", ""));
    // Checks that match or fail add nothing, so the bytes are the same as after registration.
    EXPECT_EQ(userFile(), text);
    const auto mode = QFile::permissions(folder.file("Tarn077.usr"));
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // In Qt's permission flags the group bits are 0x0070 and the others' bits 0x0007, and this
    // mask covers both.
    EXPECT_EQ(int(mode & 0x00FF), 0);  // nothing for the group or others
}

TEST_F(UserCheckTest, EmptyPasswordCanBeRegistered)
{
    // The second check compares against the record made from the empty password, so "x" fails.
    EXPECT_TRUE(check("Ann", ""));
    EXPECT_TRUE(check("Ann", ""));
    EXPECT_FALSE(check("Ann", "x"));
}

TEST_F(UserCheckTest, OlderClearTextValuesWorkAndAreNotRewritten)
{
    // The file holds a comment, an [Other] section that also has a Bob, a blank line, a lower-case
    // "[ pass ]" header with blanks, a value with blanks around it, a double-quoted value, the
    // marker value and a trailing [Tail] section.
    const QByteArray older = "; kept comment\r\n[Other]\r\nBob=elsewhere\r\n\r\n[ pass ]\r\n"
                             "Bob = hunter2 \r\nQuoted=\" spaced \"\r\nEmpty=#007&*-\r\n"
                             "[Tail]\r\nx=1\r\n";
    folder.write("Tarn077.usr", older);
    // The "[ pass ]" header still names the Pass section, and "Bob = hunter2 " reads as hunter2
    // because blanks around key and value are dropped.
    EXPECT_TRUE(check("bob", "hunter2"));
    EXPECT_FALSE(check("Bob", "Hunter2"));
    // Blanks are trimmed on reading, so typing them makes the password wrong.
    EXPECT_FALSE(check("Bob", " hunter2 "));
    EXPECT_FALSE(check("Bob", "elsewhere"));  // other sections do not count
    EXPECT_TRUE(check("Quoted", " spaced "));
    // Paired double quotes are stripped on reading and are not part of the password.
    EXPECT_FALSE(check("Quoted", "\" spaced \""));
    // Matching a clear-text value leaves it in clear text.
    EXPECT_EQ(userFile(), older);

    // The marker counts as no entry: the next password typed registers the name.
    EXPECT_TRUE(check("Empty", "new"));
    EXPECT_FALSE(check("Empty", "other"));
    // Only the Empty line changes; the lines before it and the [Tail] section after it stay byte
    // for byte.
    const QByteArray now = userFile();
    EXPECT_TRUE(now.startsWith("; kept comment\r\n[Other]\r\nBob=elsewhere\r\n\r\n[ pass ]\r\n"
                               "Bob = hunter2 \r\nQuoted=\" spaced \"\r\nEmpty=$pbkdf2-sha256$"));
    EXPECT_TRUE(now.endsWith("\r\n[Tail]\r\nx=1\r\n"));
}

TEST_F(UserCheckTest, NewNameIsAddedAtTheEndOfThePassSectionWithTheFilesLineEnds)
{
    // The file has LF-only ends, a blank line closing the Pass section and a final line without an
    // end.
    folder.write("Tarn077.usr", "[Pass]\nAnn=a\n\n[Tail]\nx=1");
    EXPECT_TRUE(check("Bob", "b"));
    const QByteArray now = userFile();
    // Bob's line goes straight after Ann=a and before the blank line, and it takes the file's "\n"
    // end.
    EXPECT_TRUE(now.startsWith("[Pass]\nAnn=a\nBob=$pbkdf2-sha256$")) << now.constData();
    EXPECT_TRUE(now.endsWith("\n\n[Tail]\nx=1"));
}

TEST_F(UserCheckTest, FilesFromWindowsLetInWhomWindowsLetsIn)
{
    // Paired single quotes are stripped too.
    folder.write("Tarn077.usr", "[Pass]\r\nBob='secret'\r\n");
    EXPECT_TRUE(check("Bob", "secret"));
    EXPECT_FALSE(check("Bob", "'secret'"));

    // A name in a later section only is a new user; the record goes to the first one.
    folder.write("Tarn077.usr", "[Pass]\r\nAnn=a\r\n[Pass]\r\nBob=old\r\n");
    EXPECT_TRUE(check("Bob", "new"));
    EXPECT_FALSE(check("Bob", "old"));
    // The record lands after Ann in the first section, not beside Bob=old in the second.
    EXPECT_TRUE(userFile().startsWith("[Pass]\r\nAnn=a\r\nBob=$pbkdf2-sha256$"));

    // Behind a UTF-8 mark the first header is no header: its section is not read.
    folder.write("Tarn077.usr", "\xEF\xBB\xBF[Pass]\r\nBob=stale\r\n[Pass]\r\nBob=current\r\n");
    // The stale value sits in the section that is not read, so only the second [Pass] section
    // counts.
    EXPECT_FALSE(check("Bob", "stale"));
    EXPECT_TRUE(check("Bob", "current"));

    // UTF-16 is read, and a new name is written back in UTF-16 beside the old records.
    const QString older = QStringLiteral("[Pass]\r\nBob=secret\r\n");
    // The little-endian UTF-16 is built by hand behind an FF FE mark, which is enough for this
    // ASCII text.
    QByteArray utf16("\xFF\xFE");
    for (QChar c : older)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    folder.write("Tarn077.usr", utf16);
    // Bob already has a clear-text value, so a wrong password fails instead of registering.
    EXPECT_FALSE(check("Bob", "anything"));
    EXPECT_TRUE(check("Ann", "a"));
    const QByteArray now = userFile();
    EXPECT_TRUE(now.startsWith(utf16));
    // The 10 bytes are "Ann=$" with a zero byte after each ASCII character, so Ann's line follows
    // the old bytes in the same encoding.
    EXPECT_TRUE(now.sliced(utf16.size()).startsWith(QByteArray("A\0n\0n\0=\0$\0", 10)));
    EXPECT_TRUE(check("Bob", "secret"));
    EXPECT_TRUE(check("Ann", "a"));
    EXPECT_FALSE(check("Ann", "b"));
}

TEST_F(UserCheckTest, RefusedNamesNeverTouchTheUserFile)
{
    // The names hold path separators, the ini characters '=', '[', ']' and ';', leading or
    // trailing blanks, a tab, characters that Windows file names forbid, or nothing at all.
    for (const char *name : {"..\\x", "a=b", "../x", "a:b", "[x]", "a;b", " bob", "bob ", "a\tb",
                             "a*", "a?", "a\"b", "a<b", "a>b", "a|b", ""}) {
        EXPECT_FALSE(check(QString::fromLatin1(name), "pw")) << name;
    }
    // Names that could never have a day file, or that look like another name.
    const QString eAcute = QStringLiteral("\u00e9");
    // In UTF-8, 126 é take 252 bytes, the same as 252 'a', while 125 é take 250. The other names
    // hold a direction override, a zero-width space, a byte order mark, a left-to-right mark, a
    // line separator or an unpaired surrogate at either end.
    for (const QString &name :
         {QString(300, QLatin1Char('a')), QString(252, QLatin1Char('a')), eAcute.repeated(126),
          QStringLiteral("\u202eboB"), QStringLiteral("Bo\u200bb"), QStringLiteral("\ufeffBob"),
          QStringLiteral("Bob\u200e"), QStringLiteral("Bo\u2028b"),
          QStringLiteral("Bob") + QChar(0xD800), QChar(0xDC00) + QStringLiteral("Bob")}) {
        EXPECT_FALSE(check(name, "pw")) << name.toStdString();
    }
    // None of the refused names created the user file.
    EXPECT_FALSE(QFile::exists(folder.file("Tarn077.usr")));
    // The longest names that fit, and characters beyond 16 bits, are fine.
    for (const QString &name :
         {QString(251, QLatin1Char('a')), eAcute.repeated(125), QStringLiteral("Zo\U0001F600")})
        EXPECT_TRUE(check(name, "pw")) << name.toStdString();
}

TEST_F(UserCheckTest, AuthenticationOffPassesWithoutAUserFile)
{
    EXPECT_TRUE(check("Bob", "anything", false));
    EXPECT_FALSE(QFile::exists(folder.file("Tarn077.usr")));
}

TEST_F(UserCheckTest, UserFileThatIsAFolderRaisesAndDoesNotPass)
{
    // A folder now stands where the user file would be.
    QDir().mkpath(folder.file("Tarn077.usr"));
    EXPECT_THROW(check("Ann", "a"), AppError);
}

TEST_F(UserCheckTest, UnwritableAndUnreadableUserFilesRaiseAndDoNotPass)
{
    folder.write("Tarn077.usr", "[Pass]\r\nAnn=a\r\n");
    // The owner's write bit decides, also for root.
    QFile::setPermissions(folder.file("Tarn077.usr"), QFileDevice::ReadOwner);
    try {
        // Bob is a new name, so check must write a record, and the read-only file makes it throw.
        check("Bob", "b");
        FAIL() << "a read-only user file was written";
    } catch (const AppError &e) {
        // The message names the full path of the user file.
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + folder.file("Tarn077.usr"));
    }
    // Reading still works: Ann's clear-text value matches without any write.
    EXPECT_TRUE(check("Ann", "a"));
    QFile::setPermissions(folder.file("Tarn077.usr"), QFileDevice::WriteOwner);
    // Where the open succeeds despite the bits, the throw cannot be expected, so that case is
    // skipped.
    if (!QFile(folder.file("Tarn077.usr")).open(QIODevice::ReadOnly)) {
        EXPECT_THROW(check("Ann", "a"), AppError);
    }
}

TEST(PasswordRecord, NewRecordsUseTheFullIterationCountAndARandomSalt)
{
    // One record at the full count; the salt and the matching are seen on quick ones.
    const QString full = passwordrecord::make(QStringLiteral("pw"));
    // Without the seam the record carries the full count, 600000.
    EXPECT_TRUE(full.startsWith(QStringLiteral("$pbkdf2-sha256$600000$")));
    EXPECT_TRUE(passwordrecord::isRecord(full));

    // The override lasts until the end of the test.
    const SeamOverride quick(passwordrecord::iterationsSeam(), 1000);
    const QString a = passwordrecord::make(QStringLiteral("pw"));
    const QString b = passwordrecord::make(QStringLiteral("pw"));
    // Split on '$', field 0 is empty, 1 is the scheme and 2 the count, so field 3 is the salt, and
    // two records of the same password differ there.
    EXPECT_NE(a.section(QLatin1Char('$'), 3, 3), b.section(QLatin1Char('$'), 3, 3));
    EXPECT_TRUE(passwordrecord::matches(a, QStringLiteral("pw")));
    EXPECT_FALSE(passwordrecord::matches(a, QStringLiteral("pW")));
}

TEST(PasswordRecord, KnownVectorAndShapesThatAreClearText)
{
    // RFC 7914's PBKDF2-HMAC-SHA-256 vector: "passwd", salt "salt", 1 iteration.
    EXPECT_EQ(passwordrecord::derive("passwd", "salt", 1).toHex().left(32),
              QByteArray("55ac046e56e3089fec1691c22544b605"));
    // good has a count of 1, a salt field of 32 characters and a hash field of 64 lower-case
    // characters.
    const QString good = QStringLiteral("$pbkdf2-sha256$1$") + QString(32, QLatin1Char('a'))
        + QLatin1Char('$') + QString(64, QLatin1Char('b'));
    EXPECT_TRUE(passwordrecord::isRecord(good));
    // Upper-case letters in the hash field are refused.
    EXPECT_FALSE(
        passwordrecord::isRecord(QString(good).replace(QLatin1Char('b'), QLatin1Char('B'))));
    // A trailing blank is refused, so the whole string must have the record's shape.
    EXPECT_FALSE(passwordrecord::isRecord(good + QLatin1Char(' ')));
    // Counts of 0 and 99999999 are both refused, while 1 and 600000 are accepted.
    EXPECT_FALSE(passwordrecord::isRecord(
        QString(good).replace(QStringLiteral("$1$"), QStringLiteral("$0$"))));
    EXPECT_FALSE(passwordrecord::isRecord(
        QString(good).replace(QStringLiteral("$1$"), QStringLiteral("$99999999$"))));
    // A plain value is not a record, which is how clear-text entries are told apart.
    EXPECT_FALSE(passwordrecord::isRecord(QStringLiteral("hunter2")));
    // A character without an 8-bit byte must not turn into a shared "?".
    EXPECT_NE(passwordrecord::passwordBytes(QStringLiteral("\u4e2d")), QByteArray("?"));
    // The euro sign becomes the single byte 0x80, as in the Windows-1252 code page.
    EXPECT_EQ(passwordrecord::passwordBytes(QStringLiteral("\u20ac")), QByteArray("\x80"));
}

}  // namespace
