/*
 * Tests the alarm timer alone: which values its setters take, and on which ticks it raises
 * OnAlarm. Ticks come from tickThrough on the settable clock, and a QSignalSpy counts each raise.
 */
#include "launcher/alarm/core/quorvelalarm.h"
#include "tests/launcher/alarm/alarmticks.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(QuorvelAlarm, SettersKeepThePreviousValueOutsideTheirRange)
{
    struct Case {
        const char *label;
        void (TQuorvelAlarm::*set)(int);
        int (TQuorvelAlarm::*get)() const;
        int value;
        int expected;
    } const cases[] = {
        {"hour 24 is taken", &TQuorvelAlarm::setSetHour, &TQuorvelAlarm::SetHour, 24, 24},
        {"hour 25", &TQuorvelAlarm::setSetHour, &TQuorvelAlarm::SetHour, 25, 5},
        {"hour -1", &TQuorvelAlarm::setSetHour, &TQuorvelAlarm::SetHour, -1, 5},
        {"minute 59", &TQuorvelAlarm::setSetMin, &TQuorvelAlarm::SetMin, 59, 59},
        {"minute 60", &TQuorvelAlarm::setSetMin, &TQuorvelAlarm::SetMin, 60, 5},
        {"minute smallest int", &TQuorvelAlarm::setSetMin, &TQuorvelAlarm::SetMin, INT_MIN, 5},
        {"second 0", &TQuorvelAlarm::setSetSec, &TQuorvelAlarm::SetSec, 0, 0},
        {"second -1", &TQuorvelAlarm::setSetSec, &TQuorvelAlarm::SetSec, -1, 5},
    };
    // Each case uses a fresh alarm set to 5 first, so a rejected value shows as that 5 kept;
    // setting a value never arms the alarm.
    for (const Case &c : cases) {
        TQuorvelAlarm alarm;
        (alarm.*c.set)(5);
        (alarm.*c.set)(c.value);
        EXPECT_EQ((alarm.*c.get)(), c.expected) << c.label;
        EXPECT_FALSE(alarm.Active()) << c.label;
    }
}

TEST(QuorvelAlarm, RaisesOnEveryTickInTheMatchingSecondOnlyWhileActive)
{
    TQuorvelAlarm alarm;
    QSignalSpy spy(&alarm, &TQuorvelAlarm::OnAlarm);
    alarm.setSetHour(7);
    alarm.setSetMin(30);
    alarm.setSetSec(15);

    tickThrough(alarm, at(7, 30, 15), 1);
    EXPECT_EQ(spy.count(), 0) << "inactive";

    alarm.setActive(true);
    // These 120 ticks run 7:29:00 to 7:30:59 and only 7:30:15 matches, so there is one raise,
    // carrying the alarm as its argument.
    tickThrough(alarm, at(7, 29, 0), 120);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QObject *>(), &alarm);

    // It never disarms itself: a second tick in the same second and the next day match too.
    tickThrough(alarm, at(7, 30, 15, 600), 1);
    tickThrough(alarm, at(7, 30, 15, 0, 13), 1);
    // The tick at 7:30:15.600 and the one on day 13 each match again, giving three raises with the
    // alarm still active.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(alarm.Active());

    alarm.setActive(false);
    alarm.setActive(true);  // switching back on keeps the set time
    EXPECT_EQ(alarm.SetHour(), 7);
    tickThrough(alarm, at(7, 30, 15, 0, 14), 1);
    EXPECT_EQ(spy.count(), 4);
}

TEST(QuorvelAlarm, HourTwentyFourNeverMatches)
{
    TQuorvelAlarm alarm;
    QSignalSpy spy(&alarm, &TQuorvelAlarm::OnAlarm);
    alarm.setSetHour(24);
    alarm.setActive(true);
    // Only the hour is set here; the loop ticks second zero of minute zero in each hour 0 to 23,
    // and none of them matches 24.
    for (int hour = 0; hour < 24; ++hour)  // the only seconds that could match
        tickThrough(alarm, at(hour, 0, 0), 1);
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
