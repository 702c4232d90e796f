#include "launcher/calendar/core/icsimport.h"
#include "launcher/calendar/core/importmerge.h"
#include "platform/core/apperror.h"
#include "tests/launcher/calendar/calendarfixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
const QDate kImportDay(2024, 6, 15);

using IcsImport = CalendarFixture;

// Where one foreign event lands: its start hour in local (Berlin) time picks the row.
TEST_F(IcsImport, EachEventGoesToTheCellOfItsStartHourOrIsListedWithTheReason)
{
    const struct {
        const char *start, *summary, *more;
        QDate date;
        int column, row;
        const char *reason;  // when skipped
    } cases[] = {
        {":20241214T080000", "At eight", "", {2024, 12, 14}, 1, 1, nullptr},
        {":20241214T195959", "Last slot", "", {2024, 12, 14}, 1, 12, nullptr},
        {":20241214T075959", "Too early", "", {}, 0, 0, "outside the planner's hours"},
        {":20241214T200000", "Too late", "", {}, 0, 0, "outside the planner's hours"},
        {";VALUE=DATE:20241214", "Holiday", "", {}, 0, 0, "all day"},
        {":20241214T090000Z", "From UTC", "", {2024, 12, 14}, 1, 3, nullptr},
        {";TZID=America/New_York:20240701T040000", "From NY", "", {2024, 7, 1}, 1, 3, nullptr},
        {":20241214T230000Z", "Next day here", "", {}, 0, 0, "outside"},
        {":20241213T233000Z", "Midnight", "", {}, 0, 0, "outside"},
        {":20241214T100000", "Line one\\nLine two", "", {2024, 12, 14}, 1, 3, nullptr},
        {":20241214T110000", "Call", "CATEGORIES:Phone\n", {2024, 12, 14}, 4, 4, nullptr},
        {":20241214T110000", "Roof", "CATEGORIES:Work,projects\n", {2024, 12, 14}, 3, 4, nullptr},
        {":20241214T110000", "Off", "STATUS:CANCELLED\n", {}, 0, 0, "cancelled"},
        {":20241214T110000", "", "", {}, 0, 0, "no text"},
        {":19791231T100000", "Old", "", {}, 0, 0, "1980"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.summary);
        const icsimport::Result r = icsimport::read(calendar(event("x@example.org", c.start,
                                                                   c.summary, c.more)),
                                                    "Ann", kImportDay);
        if (c.reason) {
            EXPECT_TRUE(r.placements.isEmpty());
            ASSERT_EQ(r.skipped.size(), 1);
            EXPECT_TRUE(r.skipped[0].contains(QLatin1String(c.reason)))
                << r.skipped[0].toStdString();
            continue;
        }
        ASSERT_EQ(r.placements.size(), 1) << r.skipped.join('\n').toStdString();
        const PlannerEntry &e = r.placements[0].entry;
        EXPECT_EQ(e.date, c.date);
        EXPECT_EQ(e.column, c.column);
        EXPECT_EQ(e.row, c.row);
        EXPECT_FALSE(r.placements[0].ownSlot.has_value());
    }
    const auto text = icsimport::read(calendar(
                                          event("x", ":20241214T100000", "Line one\\nLine two")),
                                      "Ann", kImportDay);
    EXPECT_EQ(text.placements.value(0).entry.text, "Line one Line two");
}

TEST_F(IcsImport, ToDosAreTasksAndTheirCompletedStatusIsTheDoneMark)
{
    const QByteArray todos =
        "BEGIN:VTODO\nUID:t1\nDTSTAMP:20240101T000000Z\nDTSTART:20241214T090000\n"
        "SUMMARY:Open\nEND:VTODO\n"
        "BEGIN:VTODO\nUID:t2\nDTSTAMP:20240101T000000Z\nDTSTART:20241214T090000\n"
        "SUMMARY:Closed\nSTATUS:COMPLETED\nEND:VTODO\n"
        "BEGIN:VTODO\nUID:t3\nDTSTAMP:20240101T000000Z\nDUE:20241214T090000\n"
        "SUMMARY:Only due\nEND:VTODO\n";
    const icsimport::Result r = icsimport::read(calendar(todos), "Ann", kImportDay);
    ASSERT_EQ(r.placements.size(), 2);
    EXPECT_EQ(r.placements[0].entry.column, 2);
    EXPECT_FALSE(r.placements[0].entry.done);
    EXPECT_TRUE(r.placements[1].entry.done);
    ASSERT_EQ(r.skipped.size(), 1);
    EXPECT_TRUE(r.skipped[0].contains("no start time"));
}

// A weekly series from 2020, its hour in New York: expanded over the year each side of
// today only, an excluded week left out, a moved week placed once at its new hour, and
// the weeks between the American and the European change to summer time an hour
// earlier here.
TEST_F(IcsImport, RepeatingZonedEventIsExpandedAroundTodayWithExclusionsAndMovedInstances)
{
    const QByteArray series =
        event("weekly@example.org", ";TZID=America/New_York:20200106T040000", "Weekly",
              "RRULE:FREQ=WEEKLY;BYDAY=MO\nEXDATE;TZID=America/New_York:20240108T040000\n")
        + event("weekly@example.org", ";TZID=America/New_York:20240115T090000", "Moved",
                "RECURRENCE-ID;TZID=America/New_York:20240115T040000\n");
    const icsimport::Result r = icsimport::read(calendar(series), "Ann", kImportDay);
    QMap<QDate, QList<int>> rows;
    for (const icsimport::Placement &p : r.placements)
        rows[p.entry.date].append(p.entry.row);
    for (const QDate d : rows.keys()) {
        EXPECT_GE(d, kImportDay.addYears(-1));
        EXPECT_LE(d, kImportDay.addYears(1));
    }
    int mondays = 0;
    for (QDate d = kImportDay.addYears(-1); d <= kImportDay.addYears(1); d = d.addDays(1))
        mondays += d.dayOfWeek() == Qt::Monday;
    EXPECT_EQ(r.placements.size(), mondays - 1);  // one excluded; the moved one once
    EXPECT_FALSE(rows.contains(QDate(2024, 1, 8)));
    EXPECT_EQ(rows.value(QDate(2024, 1, 15)), QList<int>{8});  // 9:00 NY is 15:00 here
    EXPECT_EQ(rows.value(QDate(2024, 3, 4)), QList<int>{3});   // 10:00 here
    EXPECT_EQ(rows.value(QDate(2024, 3, 11)), QList<int>{2});  // 9:00: NY on summer time
    EXPECT_EQ(rows.value(QDate(2024, 3, 25)), QList<int>{2});
    EXPECT_EQ(rows.value(QDate(2024, 4, 1)), QList<int>{3});  // both on summer time
    EXPECT_TRUE(r.skipped.isEmpty());
}

TEST_F(IcsImport, SeriesRepeatingEveryMinuteIsRefusedNotExpanded)
{
    const icsimport::Result r = icsimport::read(calendar(event("m", ":20240101T090000", "Tick",
                                                               "RRULE:FREQ=MINUTELY\n")),
                                                "Ann", kImportDay);
    EXPECT_TRUE(r.placements.isEmpty());
    ASSERT_EQ(r.skipped.size(), 1);
    EXPECT_TRUE(r.skipped[0].contains("more often than hourly"));
}

TEST_F(IcsImport, BytesWithoutACalendarRaiseAClearError)
{
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("hello"), QByteArray("\x00\xff\xfe garbage", 12),
          QByteArray("BEGIN:VEVENT\r\nSUMMARY:bare\r\nEND:VEVENT\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        try {
            icsimport::read(bytes, "Ann", kImportDay);
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), "The file holds no iCalendar data");
        }
    }
}
// A cell that was `before` and changed in two places (the day file or the server first,
// the other second): nothing either side wrote is lost.
TEST(CellChangedTwice, KeepsEveryTextAndJoinsOnlyTwoDifferentChanges)
{
    const struct {
        const char *before, *first, *second, *kept;
        bool both;
    } cases[] = {
        {"A", "A", "B", "B", false},          // changed in the second place only
        {"A", "B", "A", "B", false},          // in the first only
        {"A", "B", "B", "B", false},          // the same change in both
        {"A", "", "B", "B", false},           // removed in one, changed in the other
        {"A", "B", "", "B", false},
        {"", "B", "C", "B / C", true},        // added in both
        {"A", "B", "C", "B / C", true},       // changed in both
        {"A", "B / C", "C", "B / C", false},  // the first holds the second already
        {"A", "", "", "", false},             // removed in both
    };
    for (const auto &c : cases) {
        bool both = true;
        EXPECT_EQ(importmerge::reconcile(c.before, c.first, c.second, &both), c.kept)
            << c.before << " | " << c.first << " | " << c.second;
        EXPECT_EQ(both, c.both) << c.before << " | " << c.first << " | " << c.second;
    }
}

}  // namespace
