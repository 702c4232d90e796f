#pragma once
// The alarm timer: while active it looks at the time of day once a second and raises
// OnAlarm in every tick that falls in the set hour, minute and second. It never
// disarms itself; the alarm call does that first.
#include "platform/core/secondtimer.h"

#include <QObject>

class TQuorvelAlarm : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(int SetHour READ SetHour WRITE setSetHour)
    Q_PROPERTY(int SetMin READ SetMin WRITE setSetMin)
    Q_PROPERTY(int SetSec READ SetSec WRITE setSetSec)
public:
    explicit TQuorvelAlarm(QObject *owner = nullptr);

    // Whether the once-a-second check runs; switching it changes nothing else.
    bool Active() const { return timer_.isActive(); }
    void setActive(bool on);

    // Values out of range (0-24 for the hour, 0-59 otherwise, negatives included) are
    // ignored and the previous value stays. Hour 24 is kept but never matches.
    int SetHour() const { return hour_; }
    void setSetHour(int hour);
    int SetMin() const { return min_; }
    void setSetMin(int min);
    int SetSec() const { return sec_; }
    void setSetSec(int sec);

    // The check of one tick against clocksource::now(); public so tests can tick it
    // without waiting a second.
    void Timer1Timer();

Q_SIGNALS:
    void OnAlarm(QObject *sender);

private:
    SecondTimer timer_;
    int hour_ = 0;
    int min_ = 0;
    int sec_ = 0;
};
