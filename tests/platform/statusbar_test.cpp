// The status bar's date and time panel.
#include "platform/core/clocksource.h"
#include "platform/core/secondtimer.h"
#include "platform/ui/statusbar.h"
#include "tests/support/seamoverride.h"

#include <gtest/gtest.h>

namespace {
// With the US locale the hour has no leading zero and the mark is lower case. Midnight's 0:05
// reads 12:05 am, and 10:59:59 drops its seconds instead of rounding them to 11:00.
TEST(StatusBarDateTime, ShortDateThenHoursAndMinutesThenTheMarkInLowerCase)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate day(1997, 3, 11);
    const std::pair<QTime, const char *> cases[] = {
        {QTime(14, 45, 30), "3/11/97  2:45 pm"},
        {QTime(0, 5, 0), "3/11/97  12:05 am"},
        {QTime(10, 59, 59), "3/11/97  10:59 am"},
    };
    for (const auto &[time, text] : cases)
        EXPECT_EQ(TpsiStatusBar::dateTimeText(QDateTime(day, time), us), QString::fromLatin1(text));

    // On a 24-hour clock the last two characters are the seconds, as the rule says.
    const QLocale de(QLocale::German, QLocale::Germany);
    // The German locale keeps the same layout. Its 24-hour time has no am/pm mark, and that place
    // holds the seconds.
    EXPECT_EQ(TpsiStatusBar::dateTimeText(QDateTime(day, QTime(14, 45, 30)), de),
              QStringLiteral("11.03.97  14:45 30"));
}

TEST(StatusBar, ShowsTheClockSourcesTimeAndKeepsTheHelpText)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(15, 7, 0));
    // The clock source is held at one moment for the bar's whole life, so the panel's text can be
    // compared with dateTimeText of that same moment.
    const SeamOverride clock(clocksource::seam(), [when] { return when; });
    TpsiStatusBar bar;
    EXPECT_EQ(bar.dateTimePanelText(), TpsiStatusBar::dateTimeText(when));
    EXPECT_TRUE(bar.helpText().isEmpty());
    // Its clock runs only while it is shown.
    auto *timer = bar.findChild<SecondTimer *>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    bar.show();
    EXPECT_TRUE(timer->isActive());
    bar.hide();
    EXPECT_FALSE(timer->isActive());
    bar.setHelpText(QStringLiteral("help"));
    EXPECT_EQ(bar.helpText(), QStringLiteral("help"));
}
}  // namespace
