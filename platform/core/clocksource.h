#pragma once
// The one source of "now" for the whole program. Tests put their own in the seam, so
// the alarm, the clocks and "today" can be checked at any moment without waiting.
#include "platform/core/seam.h"

#include <QDateTime>
#include <functional>

class Wakeup;

namespace clocksource {
using Source = std::function<QDateTime()>;
QDateTime now();
Seam<Source> &seam();  // the system clock unless a test overrides it

// The clock as a ticking thread sees it: the wall clock in milliseconds since the epoch,
// and a sleep of so many milliseconds that its wakeup can end early. A test puts in a
// clock of its own that moves only when it is slept on.
struct Sleeper {
    std::function<qint64()> msecsNow;
    std::function<void(qint64 msecs, Wakeup &wakeup)> sleep;
};
Seam<Sleeper> &sleeperSeam();  // the system clock and a real sleep unless overridden
}  // namespace clocksource
