#include "launcher/calendar/core/reminderschedule.h"
#include "launcher/calendar/core/remindersettings.h"
#include "launcher/planner/core/dayfile.h"
#include "platform/core/clocksource.h"
#include "tests/launcher/calendar/calendarfixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const QDate kDay(2024, 12, 14);  // day key 1502478336

class Reminders : public CalendarFixture {
protected:
    void at(int hour, int minute, int second = 0)
    {
        now = QDateTime(kDay, QTime(hour, minute, second));
    }
    QStringList texts(const QSignalSpy &spy, int i) const
    {
        QStringList out;
        for (const Reminder &r : spy.at(i).at(0).value<QList<Reminder>>())
            out << r.user + ": " + r.text();
        return out;
    }

    QDateTime now;
    SeamOverride<clocksource::Source> clock{clocksource::seam(), [this] { return now; }};
};

TEST_F(Reminders, EntryRingsAtItsHourAndNotWhenDoneAndAMissedOneIsCaughtUpAtStart)
{
    folder.write("Ann.tpl",
                 "1502478336#1#03#Standup\r\n"
                 "1502478336#2#03#Report#\r\n"  // done: silent
                 "1502478336#3#02#Missed\r\n"   // 9h: 59 minutes ago
                 "1502478336#4#01#Too old\r\n"  // 8h: more than an hour ago
                 "1502478336#4#05#Later\r\n"
                 "1502478400#1#03#Tomorrow\r\n");
    at(9, 59);
    ReminderSchedule schedule(base());
    QSignalSpy spy(&schedule, &ReminderSchedule::due);
    schedule.start();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(texts(spy, 0), QStringList{"Ann: Projects 9h-10h: Missed"});
    EXPECT_TRUE(schedule.timerActive());
    EXPECT_EQ(schedule.nextWake(), QDateTime(kDay, QTime(10, 0)));  // a minute away

    at(10, 0);
    schedule.wake();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(texts(spy, 1), QStringList{"Ann: Meetings 10h-11h: Standup"});
    EXPECT_EQ(schedule.nextWake(), QDateTime(kDay, QTime(12, 0)));
    schedule.wake();  // again at the same moment: nothing twice
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(Reminders, EntryRemovedOrChangedBeforeItsHourRingsAsItIsThen)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502478336#2#03#Report\r\n");
    at(9, 30);
    ReminderSchedule schedule(base());
    QSignalSpy spy(&schedule, &ReminderSchedule::due);
    schedule.start();
    folder.write("Ann.tpl", "1502478336#2#03#Report, short\r\n");
    at(10, 0);
    schedule.wake();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(texts(spy, 0), QStringList{"Ann: Tasks 10h-11h: Report, short"});
}

TEST_F(Reminders, EachUserRingsWithTheirOwnLeadOrNotAtAll)
{
    ASSERT_TRUE(usercheck::check(base(), "Bob", "pw", true));
    ASSERT_TRUE(usercheck::check(base(), "Cy", "pw", true));
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n");
    folder.write("Bob.tpl", "1502478336#4#03#Call\r\n");
    folder.write("Cy.tpl", "1502478336#4#03#Quiet\r\n");
    remindersettings::write(base(), "ann", {true, 5});
    remindersettings::write(base(), "Cy", {false, 0});
    EXPECT_EQ(remindersettings::read(base(), "ANN").leadMinutes, 5);
    at(9, 50);
    ReminderSchedule schedule(base());
    QSignalSpy spy(&schedule, &ReminderSchedule::due);
    schedule.start();
    EXPECT_EQ(schedule.nextWake(), QDateTime(kDay, QTime(9, 55)));
    at(9, 55);
    schedule.wake();
    at(10, 0);
    schedule.wake();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(texts(spy, 0), QStringList{"Ann: Meetings 10h-11h: Standup"});
    EXPECT_EQ(texts(spy, 1), QStringList{"Bob: Phone 10h-11h: Call"});
}

// After start only the files that changed are read again: a day file saved with an
// entry of the same length, a lead changed in the settings and a day file removed are
// each seen at the next wake, and a new day reads every day file afresh.
TEST_F(Reminders, ChangesAfterStartAreSeenAtTheNextWake)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n1502543872#1#04#Tomorrow\r\n");
    folder.write("Bob.tpl", "1502478336#4#03#Call\r\n");
    folder.write("Cy.tpl", "1502478336#2#03#Report\r\n");
    at(9, 0);
    ReminderSchedule schedule(base());
    QSignalSpy spy(&schedule, &ReminderSchedule::due);
    schedule.start();
    EXPECT_EQ(schedule.nextWake(), QDateTime(kDay, QTime(10, 0)));

    // As the planner saves: the whole file through a temporary one.
    dayfile::write(dayFile(), QList<QByteArray>{"1502478336#1#03#Standby", "1502543872#1#04#Tomorrow"});
    remindersettings::write(base(), "Bob", {true, 30});
    ASSERT_TRUE(QFile::remove(folder.file("Cy.tpl")));
    schedule.wake();
    EXPECT_EQ(schedule.nextWake(), QDateTime(kDay, QTime(9, 30)));
    at(9, 30);
    schedule.wake();
    at(10, 0);
    schedule.wake();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(texts(spy, 0), QStringList{"Bob: Phone 10h-11h: Call"});
    EXPECT_EQ(texts(spy, 1), QStringList{"Ann: Meetings 10h-11h: Standby"});

    // Past midnight, with no file changed.
    at(23, 0);
    schedule.wake();
    now = QDateTime(kDay.addDays(1), QTime(11, 0));
    schedule.wake();
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(texts(spy, 2), QStringList{"Ann: Meetings 11h-12h: Tomorrow"});
}

// The single-shot timer itself: a clock that runs from just before ten rings the
// ten o'clock entry when the timer goes off.
TEST_F(Reminders, TimerGoesOffWhenTheNextReminderIsDue)
{
    folder.write("Ann.tpl", "1502478336#1#03#Standup\r\n");
    const QDateTime start(kDay, QTime(9, 59, 59, 700));
    QElapsedTimer running;
    running.start();
    SeamOverride<clocksource::Source> runningClock{clocksource::seam(), [&] {
                                                       return start.addMSecs(running.elapsed());
                                                   }};
    ReminderSchedule schedule(base());
    QSignalSpy spy(&schedule, &ReminderSchedule::due);
    schedule.start();
    EXPECT_EQ(spy.size(), 0);
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(texts(spy, 0), QStringList{"Ann: Meetings 10h-11h: Standup"});
}
}  // namespace
