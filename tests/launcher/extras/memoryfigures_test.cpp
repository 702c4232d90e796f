/*
 * Tests the two text forms of memory figures: physical memory as kilobytes, rounded and grouped
 * with the given locale's separator, and the memory load as a number, a blank and a percent sign.
 */
#include "launcher/extras/core/memoryfigures.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryFigures, KilobytesGroupedByTheLocalesSeparator)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        quint64 bytes;
        QLocale locale;
        QString shown;
    } const cases[] = {
        {33554432, us, QStringLiteral("32,768 KB")},
        {33554432, german, QStringLiteral("32.768 KB")},
        {33554432, QLocale::c(), QStringLiteral("32,768 KB")},  // C omits grouping by default
        {17179869184, us, QStringLiteral("16,777,216 KB")},
        {1023, us, QStringLiteral("1 KB")},  // rounded, not cut
        {1535, us, QStringLiteral("1 KB")},
        {512 * 1024, us, QStringLiteral("512 KB")},
    };
    // 33554432 / 1024 = 32768; 1023 bytes is 0.999 KB and 1535 is 1.499 KB, and both round to 1.
    for (const Case &c : cases)
        EXPECT_EQ(formatPhysicalMemory(c.bytes, c.locale), c.shown) << c.bytes;
}

TEST(MemoryFigures, LoadIsTheNumberABlankAndPercent)
{
    EXPECT_EQ(formatMemoryLoad(42), QStringLiteral("42 %"));
    EXPECT_EQ(formatMemoryLoad(0), QStringLiteral("0 %"));
    EXPECT_EQ(formatMemoryLoad(100), QStringLiteral("100 %"));
}

}  // namespace
