// Text conversions of the program's files: integers, colour numbers, fixed lines.
#include "platform/core/apperror.h"
#include "platform/core/colornumber.h"
#include "platform/core/cp1252.h"
#include "platform/core/intconv.h"
#include "platform/core/linereader.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

struct IntCase {
    const char *text;
    // nullopt means the text must be rejected.
    std::optional<qint32> value;
};

class IntConversion : public testing::TestWithParam<IntCase> {};

TEST_P(IntConversion, AcceptsOnlyTheFileForms)
{
    const IntCase &c = GetParam();
    EXPECT_EQ(tryStrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Leading spaces, a plus sign and "$" hex in either case are accepted. "$7FFFFFFF" is the largest
// hex value, and "$80000000" is rejected rather than wrapped to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Table, IntConversion,
    testing::Values(IntCase{"0", 0}, IntCase{"  42", 42}, IntCase{"+7", 7},
                    IntCase{"-16777201", -16777201}, IntCase{"$FF", 255}, IntCase{"$ff00", 65280},
                    IntCase{"  $10", 16}, IntCase{"2147483647", INT32_MAX},
                    IntCase{"-2147483648", INT32_MIN}, IntCase{"$7FFFFFFF", INT32_MAX},
                    // Rejected: empty, trailing text, out of range, signs with "$", tabs.
                    IntCase{"", std::nullopt}, IntCase{"   ", std::nullopt},
                    IntCase{"12 ", std::nullopt}, IntCase{"1x", std::nullopt},
                    IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                    IntCase{"$80000000", std::nullopt}, IntCase{"-$10", std::nullopt},
                    IntCase{"$", std::nullopt}, IntCase{"-", std::nullopt},
                    IntCase{"\t5", std::nullopt}, IntCase{"0x10", std::nullopt},
                    IntCase{"99999999999999999999", std::nullopt}));

TEST(IntConversion, FailureNamesTheText)
{
    try {
        strToInt(QStringLiteral("Red"));
        FAIL() << "no error raised";
    } catch (const AppError &e) {
        // The message quotes the text as given.
        EXPECT_EQ(e.message(), QStringLiteral("'Red' is not a valid integer value"));
    }
    try {
        strToInt(QString());
        FAIL() << "no error raised";
    } catch (const AppError &e) {
        // Empty text is quoted as two single quotes.
        EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid integer value"));
    }
}

TEST(ColourNumbers, RoundTripAndComponents)
{
    // From 255, 65280 and 16711680, red is the low byte, green the middle byte and blue the next
    // one up.
    EXPECT_EQ(colorFromNumber(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromNumber(65280), QColor(0, 255, 0));
    EXPECT_EQ(colorFromNumber(16711680), QColor(0, 0, 255));
    EXPECT_EQ(colorToNumber(QColor(0, 0, 255)), 16711680);
    // White is 16777215, with all three bytes at 255.
    EXPECT_EQ(colorToNumber(QColor(255, 255, 255)), 16777215);
    // A number built from the three bytes comes back unchanged.
    EXPECT_EQ(colorToNumber(colorFromNumber(8454143)), 8454143);
}

TEST(ColourNumbers, SystemColoursBecomeTheirCurrentRgb)
{
    // A palette of colours that no default has, so that each index shows where it reads.
    const QPalette saved = QGuiApplication::palette();
    QPalette mine = saved;
    mine.setColor(QPalette::Button, QColor(1, 2, 3));
    mine.setColor(QPalette::Text, QColor(4, 5, 6));
    mine.setColor(QPalette::Highlight, QColor(7, 8, 9));
    mine.setColor(QPalette::ToolTipBase, QColor(10, 11, 12));
    // The palette is set for the whole application and restored at the end so later tests see the
    // original.
    QGuiApplication::setPalette(mine);
    const struct {
        qint32 number;
        QColor colour;
    } cases[] = {
        {-16777201, QColor(1, 2, 3)},     // button face
        {-16777208, QColor(4, 5, 6)},     // window text
        {-16777203, QColor(7, 8, 9)},     // highlight
        {-16777192, QColor(10, 11, 12)},  // tooltip background
        {-16777215, QColor(0, 128, 128)}, // desktop
    };
    for (const auto &c : cases) {
        EXPECT_EQ(colorFromNumber(c.number), c.colour) << c.number;
        // Written back it is the plain number of that colour.
        EXPECT_EQ(colorToNumber(colorFromNumber(c.number)), colorToNumber(c.colour)) << c.number;
    }
    // The colour of the moment: a changed palette gives the new one.
    mine.setColor(QPalette::Button, QColor(200, 100, 50));
    QGuiApplication::setPalette(mine);
    // The colour is read when asked for, so the new button colour is returned.
    EXPECT_EQ(colorFromNumber(-16777201), QColor(200, 100, 50));
    QGuiApplication::setPalette(saved);
}

struct LinesCase {
    const char *name;
    QByteArray data;
    QList<QByteArray> first;  // the first lines expected; the rest must be empty
};

class FixedLines : public testing::TestWithParam<LinesCase> {};

TEST_P(FixedLines, ReadsAsTheMenuFormatSays)
{
    const LinesCase &c = GetParam();
    // The result always has 453 entries, padded with empty lines after the data ends.
    const QList<QByteArray> lines = readFixedLines(c.data, 453);
    ASSERT_EQ(lines.size(), 453);
    for (int i = 0; i < 453; ++i)
        EXPECT_EQ(lines[i], i < c.first.size() ? c.first[i] : QByteArray())
            << c.name << " line " << i + 1;
}

// CR LF and a lone CR each end a line, but LF alone does not. "a\r\r\nb" gives a, an empty line,
// and b. Ctrl-Z stops reading, and the NUL and 0xFF bytes are kept.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedLines,
    testing::Values(
        LinesCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, LinesCase{"lone cr", "a\rb\r", {"a", "b"}},
        LinesCase{"lf only is one line", "a\nb\nc\n", {"a\nb\nc\n"}},
        LinesCase{"cr cr lf", "a\r\r\nb", {"a", "", "b"}},
        LinesCase{"ctrl-z ends the file",
                  "a\r\nb\x1a"
                  "c\r\nd\r\n",
                  {"a", "b"}},
        LinesCase{"no final line end", "a\r\nlast", {"a", "last"}},
        LinesCase{"binary bytes kept", QByteArray("\0\xff\r\n", 4), {QByteArray("\0\xff", 2)}},
        LinesCase{"empty", "", {}}),
    [](const auto &row) {
        QByteArray n = row.param.name;
        // Spaces and hyphens become underscores, because test names may only hold letters, digits
        // and underscores.
        n.replace(' ', '_').replace('-', '_');
        return std::string(n.constData());
    });

TEST(FixedLines, StopsAtTheCountAndTakesLongLines)
{
    QByteArray data;
    for (int i = 1; i <= 460; ++i)
        data += QByteArray::number(i) + "\r\n";
    const QList<QByteArray> lines = readFixedLines(data, 453);
    // Of 460 lines, only 453 are read, so the last is "453".
    EXPECT_EQ(lines.last(), "453");

    const QByteArray huge(10 * 1024 * 1024, 'x');
    // A 10 MiB line is taken whole and the next line is still read.
    EXPECT_EQ(readFixedLines(huge + "\r\nnext", 3)[1], "next");
}

TEST(FileText, Utf8WhereValidElseWindows1252)
{
    // Valid UTF-8 is decoded as UTF-8.
    EXPECT_EQ(decodeFileText("Caf\xc3\xa9"), QStringLiteral("Café"));
    // Invalid UTF-8 falls back to Windows-1252, where 0xE9 is é and 0x80 is the euro sign.
    EXPECT_EQ(decodeFileText("Caf\xe9 \x80"), QStringLiteral("Café €"));
}
