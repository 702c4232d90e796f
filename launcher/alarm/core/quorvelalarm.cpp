#include "launcher/alarm/core/quorvelalarm.h"

#include "platform/core/clocksource.h"

namespace {
// Taken as unsigned, so a negative value is out of range as well.
void setBelow(int &field, int value, unsigned bound)
{
    if (static_cast<unsigned>(value) < bound)
        field = value;
}
}  // namespace

TQuorvelAlarm::TQuorvelAlarm(QObject *owner) : QObject(owner)
{
    // Ticks just after each whole second, so a late tick never skips the one second
    // that matches; while the alarm is off nothing wakes the program.
    connect(&timer_, &SecondTimer::timeout, this, &TQuorvelAlarm::Timer1Timer);
}

void TQuorvelAlarm::setActive(bool on)
{
    if (!on)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void TQuorvelAlarm::setSetHour(int hour)
{
    setBelow(hour_, hour, 25);
}

void TQuorvelAlarm::setSetMin(int min)
{
    setBelow(min_, min, 60);
}

void TQuorvelAlarm::setSetSec(int sec)
{
    setBelow(sec_, sec, 60);
}

void TQuorvelAlarm::Timer1Timer()
{
    const QTime now = clocksource::now().time();
    if (now.hour() == hour_ && now.minute() == min_ && now.second() == sec_)
        Q_EMIT OnAlarm(this);
}
