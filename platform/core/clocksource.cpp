/*
 * Holds the program's clock seams, each made on first use with the real clock; now calls whatever
 * source the seam holds at that moment.
 */
#include "platform/core/clocksource.h"

#include "platform/core/wakeup.h"

namespace clocksource {

QDateTime now()
{
    return seam().get()();
}

Seam<Source> &seam()
{
    static Seam<Source> source([] { return QDateTime::currentDateTime(); });
    return source;
}

Seam<Sleeper> &sleeperSeam()
{
    static Seam<Sleeper> sleeper(Sleeper{
        [] { return QDateTime::currentMSecsSinceEpoch(); },
        [](qint64 msecs, Wakeup &wakeup) { wakeup.sleepFor(msecs); },
    });
    return sleeper;
}

}  // namespace clocksource
