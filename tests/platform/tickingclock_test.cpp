// The analogue clock in clock mode: its thread's ticks move the hands to the clock
// source's time, and leaving clock mode ends the thread in the middle of its sleep.
#include "platform/core/clocksource.h"
#include "platform/core/wakeup.h"
#include "platform/ui/tickingclock.h"
#include "tests/support/seamoverride.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {
TEST(TickingClock, FollowsItsThreadsTicksAndStopsMidSleep)
{
    // Three seconds pass at once; then the thread sleeps on the real clock until stopped.
    std::atomic<qint64> now =
        QDateTime(QDate(2026, 1, 12), QTime(10, 20, 30, 400)).toMSecsSinceEpoch();
    std::atomic<int> sleeps = 0;
    const SeamOverride<clocksource::Source> source(clocksource::seam(), [&now] {
        return QDateTime::fromMSecsSinceEpoch(now);
    });
    const SeamOverride<clocksource::Sleeper> sleeper(clocksource::sleeperSeam(),
                                                     {[&now] { return now.load(); },
                                                      [&](qint64 msecs, Wakeup &wakeup) {
                                                          if (++sleeps <= 3)
                                                              now += msecs;
                                                          else
                                                              wakeup.sleepFor(3'600'000);
                                                      }});

    TTickingClock clock;
    clock.setClockMode(true);
    EXPECT_EQ(clock.shownTime(), QTime(10, 20, 30));
    QElapsedTimer waited;
    waited.start();
    while (clock.shownTime() != QTime(10, 20, 33) && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(clock.shownTime(), QTime(10, 20, 33));
    clock.setClockMode(false);  // would wait out the hour-long sleep were it not woken
    EXPECT_FALSE(clock.clockMode());
}
}  // namespace
