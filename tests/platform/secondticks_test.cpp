// The clock's tick thread: one wake-up a second, each tick in its own second, none
// skipped, and an end that does not wait for the next second.
#include "platform/core/secondticks.h"
#include "platform/core/wakeup.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {
// A clock that moves only when slept on; how long a sleep really lasts is the case's.
struct SleptClock {
    qint64 now;
    int sleeps = 0;
    std::function<qint64(qint64 asked, int sleep)> lasts;

    clocksource::Sleeper sleeper()
    {
        return {[this] { return now; },
                [this](qint64 asked, Wakeup &) { now += lasts(asked, ++sleeps); }};
    }
};

struct SleepCase {
    const char *name;
    std::function<qint64(qint64 asked, int sleep)> lasts;
    int mostSleepsPerTick;
};

TEST(SecondTicks, TickOnceInEverySecondForTenMinutesHoweverTheSleepsEnd)
{
    const SleepCase cases[] = {
        {"exactly as asked", [](qint64 asked, int) { return asked; }, 1},
        // The scheduler wakes the thread late, by up to 0.4 s.
        {"late", [](qint64 asked, int n) { return asked + (n * 7919) % 400; }, 1},
        // A wall clock slewed faster than the sleep's own clock: every sleep ends early.
        {"early", [](qint64 asked, int) { return std::max<qint64>(1, asked * 9 / 10); }, 5},
    };
    for (const SleepCase &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 start = 1'768'212'345'678;  // in the middle of a second
        SleptClock clock{start, 0, c.lasts};
        const qint64 end = start + 600'000;
        Wakeup wakeup;
        std::vector<qint64> ticks;
        tickEverySecond(clock.sleeper(), wakeup, [&] {
            if (clock.now > end)
                wakeup.wake();
            else
                ticks.push_back(clock.now);
        });
        ASSERT_EQ(ticks.size(), 600u);
        for (size_t i = 0; i < ticks.size(); ++i)
            ASSERT_EQ(ticks[i] / 1000, start / 1000 + qint64(i) + 1) << "tick " << i;
        EXPECT_LE(clock.sleeps, c.mostSleepsPerTick * 601);  // the last sleep ends past the end
    }
}

TEST(SecondTicks, NoTickOnceWokenDuringTheSleep)
{
    SleptClock clock{1'000'500, 0, nullptr};
    Wakeup wakeup;
    clock.lasts = [&](qint64 asked, int) {
        wakeup.wake();  // the program ends while the thread sleeps
        return asked;
    };
    int ticks = 0;
    tickEverySecond(clock.sleeper(), wakeup, [&] { ++ticks; });
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(clock.sleeps, 1);
}

// On the real clock: a thread in the middle of its sleep ends as soon as it is woken
// (were it not, this test would wait an hour and time out).
TEST(Wakeup, EndsTheSleepOfAnotherThreadAndEveryLaterOne)
{
    EXPECT_FALSE(Wakeup().sleepFor(1));

    Wakeup wakeup;
    bool first = false, second = false;
    std::thread sleeper([&] {
        first = wakeup.sleepFor(3'600'000);
        second = wakeup.sleepFor(3'600'000);
    });
    wakeup.wake();
    sleeper.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);

    Wakeup ticking;
    std::thread clock([&] { tickEverySecond(clocksource::sleeperSeam().get(), ticking, [] {}); });
    ticking.wake();
    clock.join();
}
}  // namespace
