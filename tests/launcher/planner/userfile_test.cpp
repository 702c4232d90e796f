/*
 * Table-driven tests of UserFile: fromBytes parses raw bytes, value(section, key) looks up a key,
 * setValue edits the file in memory and toBytes writes it back out. Each read case gives the
 * bytes, the section, the key and the expected value, with nullopt where the key must count as
 * missing. Each write case applies its Writes in order and compares the result byte for byte. It
 * then checks that each written value reads back both from the edited object and from its bytes
 * parsed again. utf16() builds input with a byte order mark, for the cases that read and write
 * UTF-16.
 */
#include "launcher/planner/core/userfile.h"

#include <QList>
#include <gtest/gtest.h>
#include <optional>

// The user file is read and written as the Windows profile functions read and write ini
// files. Most cases below are those of Wine's unit tests of those functions
// (GetPrivateProfileString, WritePrivateProfileString); the rest are files that came
// from Windows and decide who may log in.
namespace {

// Each QChar is a code unit, so a character beyond 16 bits comes out as its two surrogate units.
QByteArray utf16(const QString &text, bool littleEndian = true)
{
    // FF FE marks little-endian and FE FF big-endian.
    QByteArray out = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        out.append(littleEndian ? lo : hi).append(littleEndian ? hi : lo);
    }
    return out;
}

// One lookup case; what is its name in gtest's output.
struct ReadCase {
    const char *what;
    QByteArray file;
    QString section;
    QString key;
    std::optional<QString> expected;  // nullopt: no such key
};

// Lets gtest name a failing case by its description instead of dumping its bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.what;
}

class UserFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(UserFileRead, FindsTheValueWindowsFinds)
{
    const ReadCase &c = GetParam();
    // Compared as std::optional, so an empty value "" and a missing key stay different results.
    EXPECT_EQ(UserFile::fromBytes(c.file).value(c.section, c.key), c.expected);
}

// name3 has no '=' and section2 has no keys.
const QByteArray kCrLf = "[section1]\r\nname1=val1\r\nname2=\"val2\"\r\n"
                         "name3\r\nname4=a\r\n[section2]\r\n";
// The same content as kCrLf, but with CR alone as the line end.
const QByteArray kCrOnly = "[section1]\rname1=val1\rname2=\"val2\"\rname3\rname4=a\r[section2]\r";
// Looking up section "" finds val_e_section, so the key that comes before any header belongs to no
// section, while the one after "[]" does.
const QByteArray kNoSection = "\r\nkey=val_no_section\r\n[]\r\nkey=val_e_section\r\n"
                              "[s]\r\n=val_no_key\r\n[t]\r\n";
// name2 has an empty value, and section3 holds a key with an empty name right after the empty
// section2.
const QByteArray kSections = "[section1]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n"
                             "[section2]\r\n[section3]\r\n=val5\r\n";
// Two Pass sections that differ in case, with [Other] between them; Bob appears only in the later
// two sections.
const QByteArray kTwoPass = "[Pass]\r\nAnn=a\r\n[Other]\r\nBob=o\r\n"
                            "[pass]\r\nBob=late\r\nAnn=late\r\n";

// Lookups ignore case in section and key, strip one pair of matching single or double quotes, and
// keep unpaired quotes. Only the first matching section and its first matching key count. A '['
// without a closing ']' is an ordinary line, and after a UTF-8 mark the first header is text.
// UTF-16 of either byte order is decoded, and an odd trailing byte is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFileRead,
    ::testing::Values(
        ReadCase{"value", kCrLf, "section1", "name1", "val1"},
        ReadCase{"key in another case", kCrLf, "section1", "NaMe1", "val1"},
        ReadCase{"section in another case", kCrLf, "SECTION1", "name1", "val1"},
        ReadCase{"double quotes stripped", kCrLf, "section1", "name2", "val2"},
        ReadCase{"one character", kCrLf, "section1", "name4", "a"},
        ReadCase{"line without = is no key", kCrLf, "section1", "name3", std::nullopt},
        ReadCase{"missing key", kCrLf, "section1", "notakey", std::nullopt},
        ReadCase{"missing section", kCrLf, "notasection", "name1", std::nullopt},
        ReadCase{"empty section name", kCrLf, "", "name1", std::nullopt},
        ReadCase{"empty key", kCrLf, "section1", "", std::nullopt},
        ReadCase{"section without keys", kCrLf, "section2", "DoesntExist", std::nullopt},
        ReadCase{"CR only", kCrOnly, "section1", "name1", "val1"},
        ReadCase{"CR only, quoted", kCrOnly, "section1", "name2", "val2"},
        ReadCase{"LF only", "[Test]\nProfileInt=123\n", "Test", "ProfileInt", "123"},
        ReadCase{"section []", kNoSection, "", "key", "val_e_section"},
        ReadCase{"empty key name", kNoSection, "s", "", "val_no_key"},
        ReadCase{"empty value", kSections, "section1", "name2", ""},
        ReadCase{"empty key after empty section", kSections, "section3", "", "val5"},
        ReadCase{"blanks in the header", "[ section1 ]\r\nname1=val1\r\n", "section1", "name1",
                 "val1"},
        // Files that came from Windows.
        ReadCase{"single quotes stripped", "[Pass]\r\nBob='secret'\r\n", "Pass", "Bob", "secret"},
        ReadCase{"quotes kept unless paired", "[Pass]\r\nBob='secret\"\r\n", "Pass", "Bob",
                 "'secret\""},
        ReadCase{"a lone quote is the value", "[Pass]\r\nBob=\"\r\n", "Pass", "Bob", "\""},
        ReadCase{"blanks outside quotes dropped, inside kept",
                 " \t[ Pass ] \r\n  Bob \t=  ' spaced '  \r\n", "Pass", "Bob", " spaced "},
        ReadCase{"first of two keys", "[Pass]\r\nBob=first\r\nbob=second\r\n", "Pass", "Bob",
                 "first"},
        ReadCase{"first section only", kTwoPass, "Pass", "Ann", "a"},
        ReadCase{"later sections do not count", kTwoPass, "Pass", "Bob", std::nullopt},
        ReadCase{"'[' without ']' is no header", "[Pass]\r\nAnn=a\r\n[Other\r\nBob=b\r\n", "Pass",
                 "Bob", "b"},
        ReadCase{"UTF-8 mark makes the first header text",
                 "\xEF\xBB\xBF[Pass]\r\nBob=stale\r\n[Pass]\r\nBob=new\r\n", "Pass", "Bob", "new"},
        ReadCase{"UTF-8 mark, one section", "\xEF\xBB\xBF[Pass]\r\nBob=x\r\n", "Pass", "Bob",
                 std::nullopt},
        ReadCase{"UTF-16 little-endian", utf16("[Pass]\r\nBob=secret\r\n"), "Pass", "bob",
                 "secret"},
        ReadCase{"UTF-16 big-endian", utf16("[Pass]\r\nBob=secret\r\n", false), "Pass", "Bob",
                 "secret"},
        ReadCase{"UTF-16 beyond 8 bits", utf16(QStringLiteral("[Pass]\nZo\u00eb=\u20ac\u4e2d\n")),
                 "Pass", QStringLiteral("ZO\u00cb"), QStringLiteral("\u20ac\u4e2d")},
        ReadCase{"UTF-16 with an odd last byte", utf16("[Pass]\r\nBob=x\r\n") + "\x41", "Pass",
                 "Bob", "x"}));

// The arguments of one setValue call.
struct Write {
    QString section;
    QString key;
    QString value;
};

// before is parsed, writes are applied in order, and after is the exact expected output.
struct WriteCase {
    const char *what;
    QByteArray before;
    QList<Write> writes;
    QByteArray after;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.what;
}

class UserFileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(UserFileWrite, GivesTheBytesWindowsWrites)
{
    const WriteCase &c = GetParam();
    UserFile f = UserFile::fromBytes(c.before);
    for (const Write &w : c.writes)
        f.setValue(w.section, w.key, w.value);
    // The whole byte string must match, including line ends, the byte order mark and the encoding.
    EXPECT_EQ(f.toBytes(), c.after);
    // What was written reads back, from the bytes as from the file in memory.
    const UserFile again = UserFile::fromBytes(f.toBytes());
    for (const Write &w : c.writes) {
        EXPECT_EQ(f.value(w.section, w.key), w.value) << w.key.toStdString();
        EXPECT_EQ(again.value(w.section, w.key), w.value) << w.key.toStdString();
    }
}

// The explicit length of 31 keeps the embedded NULs, because QByteArray built from a bare char
// pointer would stop at the first one.
const QByteArray kNuls("Data \0 before \0 first \0 section", 31);
// A 65000-character value, for the case that checks a long value is written whole.
const QString kLong(65000, QLatin1Char('a'));

// A new key goes after the section's last entry, which may be a comment, and before trailing blank
// lines. Before any section is added, a file whose last line lacks an end gets "\r\n". A replaced
// line keeps its key's spelling but loses its blanks and keeps its own end. After a UTF-8 mark the
// Pass header does not count, so a new section is appended. New lines take the end of the first
// line, for example CR in the mixed case.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFileWrite,
    ::testing::Values(
        WriteCase{"empty value into a new file", "", {{"App", "key", ""}}, "[App]\r\nkey=\r\n"},
        WriteCase{"sections and keys in the order written",
                  "",
                  {{"App1", "key1", "string1"},
                   {"App1", "key2", "string2"},
                   {"App1", "key3", "string3"},
                   {"App2", "key4", "string4"},
                   {"App3", "key5", "string5"}},
                  "[App1]\r\nkey1=string1\r\nkey2=string2\r\nkey3=string3\r\n"
                  "[App2]\r\nkey4=string4\r\n[App3]\r\nkey5=string5\r\n"},
        WriteCase{"a key after lines without =",
                  "[s]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\n",
                  {{"s", "name5", "val5"}},
                  "[s]\r\nname1=val1\r\nname2=\r\nname3\r\nname4=val4\r\nname5=val5\r\n"},
        WriteCase{"NULs before the first section kept",
                  kNuls,
                  {{"section1", "key1", "string1"}},
                  kNuls + "\r\n[section1]\r\nkey1=string1\r\n"},
        WriteCase{"value replaced",
                  "[s]\r\nkey=616261637573006F\r\n",
                  {{"s", "key", "636163747573006F"}},
                  "[s]\r\nkey=636163747573006F\r\n"},
        WriteCase{"a long value",
                  "",
                  {{"App", "key", kLong}},
                  "[App]\r\nkey=" + kLong.toLatin1() + "\r\n"},
        // Files that came from Windows.
        WriteCase{"into the first of two sections",
                  "[Pass]\r\nAnn=a\r\n\r\n[Other]\r\nx=1\r\n[Pass]\r\nBob=late\r\n",
                  {{"Pass", "Bob", "rec"}},
                  "[Pass]\r\nAnn=a\r\nBob=rec\r\n\r\n[Other]\r\nx=1\r\n[Pass]\r\nBob=late\r\n"},
        WriteCase{"the key keeps its spelling, the line its end",
                  "[Pass]\r\n  BOB = #007&*- \r\nx=1",
                  {{"Pass", "bob", "rec"}},
                  "[Pass]\r\nBOB=rec\r\nx=1"},
        WriteCase{"after a comment, before blank lines",
                  "[Pass]\r\nAnn=a\r\n\r\n; note\r\n\r\n[T]\r\n",
                  {{"Pass", "Bob", "b"}},
                  "[Pass]\r\nAnn=a\r\n\r\n; note\r\nBob=b\r\n\r\n[T]\r\n"},
        WriteCase{"UTF-8 mark: a new section at the end",
                  "\xEF\xBB\xBF[Pass]\r\nBob=x\r\n",
                  {{"Pass", "Bob", "rec"}},
                  "\xEF\xBB\xBF[Pass]\r\nBob=x\r\n[Pass]\r\nBob=rec\r\n"},
        WriteCase{"UTF-16 stays UTF-16",
                  utf16("[Pass]\r\nAnn=a\r\n"),
                  {{"Pass", QStringLiteral("Zo\u00eb"), "rec"}},
                  utf16(QStringLiteral("[Pass]\r\nAnn=a\r\nZo\u00eb=rec\r\n"))},
        WriteCase{"UTF-16 big-endian, new section",
                  utf16("[T]\nx=1\n", false),
                  {{"Pass", "Bob", "rec"}},
                  utf16("[T]\nx=1\n[Pass]\nBob=rec\n", false)},
        WriteCase{"LF line ends kept, a last line without one gets one",
                  "[Pass]\nAnn=a",
                  {{"Pass", "Bob", "b"}},
                  "[Pass]\nAnn=a\nBob=b\n"},
        WriteCase{"each line keeps its own end; new lines take the first",
                  "[Pass]\rAnn=a\r\nCaf\xe9=1\n",
                  {{"Pass", "Bob", "b"}},
                  "[Pass]\rAnn=a\r\nCaf\xe9=1\nBob=b\r"}));

}  // namespace
