#include "platform/core/secondticks.h"

#include "platform/core/wakeup.h"

namespace {
// The first whole second after msecs (which may lie before the epoch).
qint64 nextWholeSecond(qint64 msecs)
{
    // Rounds down for negative values too: −1500 gives (999 + 1500) / 1000 = 2, so second is −2
    // and the result is −1000. An exact second moves on to the next one.
    const qint64 second = msecs >= 0 ? msecs / 1000 : -((999 - msecs) / 1000);
    return (second + 1) * 1000;
}
}  // namespace

void tickEverySecond(const clocksource::Sleeper &sleeper, Wakeup &wakeup,
                     const std::function<void()> &tick)
{
    qint64 now = sleeper.msecsNow();
    while (!wakeup.woken()) {
        const qint64 due = nextWholeSecond(now);
        while (now < due && !wakeup.woken()) {
            sleeper.sleep(due - now, wakeup);
            now = sleeper.msecsNow();
        }
        if (wakeup.woken())
            return;
        tick();
        // The clock is read again after tick, so time spent in a slow tick counts towards the next
        // wait.
        now = sleeper.msecsNow();
    }
}
