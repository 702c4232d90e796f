#pragma once
// Drives an alarm timer through time on the settable clock, one tick a second, as its
// timer would while it is active, without waiting.
#include "launcher/alarm/core/quorvelalarm.h"
#include "platform/core/clocksource.h"
#include "tests/support/seamoverride.h"

#include <QDateTime>

// A winter day, so no change of daylight saving time falls into a test.
inline QDateTime at(int hour, int min, int sec, int msec = 0, int day = 12)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, min, sec, msec));
}

// Ticks at `from`, from + 1 s, ... for `seconds` ticks, only while the alarm is active.
inline void tickThrough(TQuorvelAlarm &alarm, const QDateTime &from, int seconds)
{
    QDateTime now = from;
    const SeamOverride clock(clocksource::seam(), [&now] { return now; });
    for (int i = 0; i < seconds; ++i, now = now.addSecs(1))
        if (alarm.Active())
            alarm.Timer1Timer();
}
