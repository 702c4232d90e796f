// The once-a-second timer of the caption clocks and the alarm: its ticks fall just after
// each whole second of the clock, whatever part of a second it was started in.
#include "platform/core/clocksource.h"
#include "platform/core/secondtimer.h"
#include "tests/support/seamoverride.h"

#include <gtest/gtest.h>

namespace {
TEST(SecondTimer, FirstTickJustAfterTheNextWholeSecond)
{
    const std::pair<int, int> cases[] = {{0, 1000}, {250, 750}, {999, 1}};  // ms now, ms left
    for (const auto &[msec, left] : cases) {
        SCOPED_TRACE(msec);
        const QDateTime when(QDate(2026, 1, 12), QTime(7, 29, 59, msec));
        const SeamOverride clock(clocksource::seam(), [when] { return when; });
        SecondTimer timer;
        EXPECT_FALSE(timer.isActive());
        timer.start();
        ASSERT_TRUE(timer.isActive());
        EXPECT_LE(timer.remainingTime(), left + 2);
        EXPECT_GE(timer.remainingTime(), std::max(0, left - 100));
        timer.stop();
        EXPECT_FALSE(timer.isActive());
    }
}
}  // namespace
