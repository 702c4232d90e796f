/*
 * Checks the ten-character day key text: that daykey::text writes a signed, zero-padded number for
 * each date and that parse plus decode give the date back, that dates outside 1980 to 2099 get the
 * all-zero text, and that dayOfLine raises AppError with a message fitting the kind of bad key.
 */
#include "launcher/planner/core/daykey.h"
#include "platform/core/apperror.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    QDate date;
    const char *text;
};

class DayKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DayKeyTable, WritesTenDigitsAndDecodesBack)
{
    const KeyCase c = GetParam();
    EXPECT_EQ(daykey::text(c.date), QByteArray(c.text));
    EXPECT_EQ(daykey::decode(daykey::parse(c.text)), c.date);
}

// Dates from 2044 on give negative keys written with a leading minus, still padded to ten digits
// after it, as "-0274792448" shows.
INSTANTIATE_TEST_SUITE_P(Days, DayKeyTable,
                         ::testing::Values(KeyCase{QDate(1980, 1, 1), "0002162688"},
                                           KeyCase{QDate(2024, 12, 14), "1502478336"},
                                           KeyCase{QDate(2043, 12, 31), "2141126656"},
                                           KeyCase{QDate(2044, 1, 1), "-2145320960"},
                                           KeyCase{QDate(2099, 12, 31), "-0274792448"}));

TEST(DayKey, DaysOutsideTheStampRangeHaveTheZeroKey)
{
    EXPECT_FALSE(daykey::hasKey(QDate(1979, 12, 31)));
    EXPECT_FALSE(daykey::hasKey(QDate(2100, 1, 1)));
    EXPECT_EQ(daykey::text(QDate(1979, 12, 31)), QByteArray("0000000000"));
    EXPECT_EQ(daykey::text(QDate(2100, 1, 1)), QByteArray("0000000000"));
}

TEST(DayKey, BadKeyTextsRaiseTheMessagesOfTheirKind)
{
    // Returns the AppError message dayOfLine raises, or an empty string when the line is accepted.
    const auto message = [](const char *line) {
        try {
            daykey::dayOfLine(line);
        } catch (const AppError &e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message("abc#1#01#x"), QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(message("#1#01#x"), QStringLiteral("'' is not a valid integer value"));
    // Eleven digits do not fit the integer parse and are reported like non-digits, not as a bad
    // date.
    EXPECT_EQ(message("99999999999#1#01#x"),
              QStringLiteral("'99999999999' is not a valid integer value"));
    EXPECT_EQ(message("0000000000#1#01#x"), QStringLiteral("Invalid argument to date encode"));
    // One above the valid key of the next case is a number but not a day, so decoding refuses it.
    EXPECT_EQ(message("1502478337#1#01#x"), QStringLiteral("Invalid argument to date encode"));
    EXPECT_EQ(message("1502478336#1#01#x"), QString());
}
}  // namespace
