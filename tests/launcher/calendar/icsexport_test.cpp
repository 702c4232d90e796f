/*
 * Tests exporting day-file lines to iCalendar and importing them back. parse reads an export with
 * libical into one Seen record per component, holding only what the tests compare. The tests check
 * how each column maps to a component, that a UID follows the cell and user rather than the text,
 * that lines naming no cell are counted and left out, and that an export imported by another user
 * rebuilds the day file byte for byte.
 */
#include "launcher/calendar/core/entryuid.h"
#include "launcher/calendar/core/icalptr.h"
#include "launcher/calendar/core/icsexport.h"
#include "launcher/calendar/core/icsfiles.h"
#include "tests/launcher/calendar/calendarfixture.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

struct Seen {
    icalcomponent_kind kind = ICAL_NO_COMPONENT;
    QByteArray uid, summary, category;
    int hour = -1, endHour = -1;
    bool floating = false;
    icalproperty_status status = ICAL_STATUS_NONE;
    bool xDone = false;
};

QList<Seen> parse(const QByteArray &ics)
{
    QList<Seen> out;
    // The pointer owns the parsed calendar and frees it when parse returns; its components are
    // read in order.
    IcalComponentPtr cal(icalparser_parse_string(ics.constData()));
    for (icalcomponent *c = icalcomponent_get_first_component(cal.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(cal.get(), ICAL_ANY_COMPONENT)) {
        Seen s;
        s.kind = icalcomponent_isa(c);
        s.uid = icalcomponent_get_uid(c);
        s.summary = icalcomponent_get_summary(c);
        icalproperty *cat = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY);
        // Only the first CATEGORIES property is read; a component without one gets an empty
        // category.
        s.category = cat ? icalproperty_get_categories(cat) : "";
        const icaltimetype start = icalcomponent_get_dtstart(c);
        s.hour = start.hour;
        s.floating = start.zone == nullptr;
        // A to-do ends with DUE and an event with DTEND; when that property is missing endHour
        // stays -1.
        icalproperty *end = icalcomponent_get_first_property(
            c, s.kind == ICAL_VTODO_COMPONENT ? ICAL_DUE_PROPERTY : ICAL_DTEND_PROPERTY);
        s.endHour = end ? (s.kind == ICAL_VTODO_COMPONENT ? icalproperty_get_due(end)
                                                          : icalproperty_get_dtend(end))
                              .hour
                        : -1;
        icalproperty *status = icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY);
        s.status = status ? icalproperty_get_status(status) : ICAL_STATUS_NONE;
        // Any X property sets xDone, not one of a given name.
        s.xDone = icalcomponent_get_first_property(c, ICAL_X_PROPERTY) != nullptr;
        out.append(s);
    }
    return out;
}

// Tasks and projects are to-dos with a completed status; meetings and calls are events,
// whose done mark has only our own property.
TEST(IcsExport, EachKindBecomesItsComponentWithCategoryHourAndDoneMark)
{
    // The row gives the hour: 01 is 8, 03 is 10, 04 is 11, 07 is 14 and 12 is 19, row plus seven.
    // Column 1 gives Meetings events, 2 Tasks and 3 Projects to-dos, 4 Phone events. A trailing
    // '#' completes a to-do and adds the X property to an event; the comma and semicolon must come
    // back unchanged.
    const QList<QByteArray> lines = {
        "1502478336#1#01#Standup",   "1502478336#2#03#Report#", "1502478336#3#07#Roof, new",
        "1502478336#4#12#Call Mum#", "1502478336#2#04#Plan; A",
    };
    const QList<Seen> seen = parse(icsexport::fromLines(lines, "Ann", kStamp).ics);
    ASSERT_EQ(seen.size(), 5);
    const struct {
        icalcomponent_kind kind;
        const char *summary, *category;
        int hour;
        icalproperty_status status;
        bool xDone;
    } want[] = {
        {ICAL_VEVENT_COMPONENT, "Standup", "Meetings", 8, ICAL_STATUS_NONE, false},
        {ICAL_VTODO_COMPONENT, "Report", "Tasks", 10, ICAL_STATUS_COMPLETED, false},
        {ICAL_VTODO_COMPONENT, "Roof, new", "Projects", 14, ICAL_STATUS_NEEDSACTION, false},
        {ICAL_VEVENT_COMPONENT, "Call Mum", "Phone", 19, ICAL_STATUS_NONE, true},
        {ICAL_VTODO_COMPONENT, "Plan; A", "Tasks", 11, ICAL_STATUS_NEEDSACTION, false},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].kind, want[i].kind);
        EXPECT_EQ(seen[i].summary, want[i].summary);
        EXPECT_EQ(seen[i].category, want[i].category);
        EXPECT_EQ(seen[i].hour, want[i].hour);
        // Each entry lasts one hour and starts at a floating time, with no zone.
        EXPECT_EQ(seen[i].endHour, want[i].hour + 1);
        EXPECT_TRUE(seen[i].floating);
        EXPECT_EQ(seen[i].status, want[i].status);
        EXPECT_EQ(seen[i].xDone, want[i].xDone);
    }
}

TEST(IcsExport, UidIsStablePerEntryKeyAndUserAndLeadsBackToItsCell)
{
    const QList<QByteArray> lines = {"1502478336#2#03#Report", "-2145320960#4#12#Far"};
    const QList<Seen> a = parse(icsexport::fromLines(lines, "Ann", kStamp).ics);
    const QList<Seen> changed = parse(
        icsexport::fromLines(QList<QByteArray>{"1502478336#2#03#Other text#"}, "ann",
                             kStamp.addDays(3))
            .ics);
    const QList<Seen> bob = parse(icsexport::fromLines(lines, "Bob", kStamp).ics);
    ASSERT_EQ(a.size(), 2);
    // changed has other text, a done mark, a stamp three days later and the name in lower case,
    // and still gets the first entry's UID.
    EXPECT_EQ(changed.value(0).uid, a[0].uid);  // same key, any text, name case folded
    EXPECT_NE(a[0].uid, a[1].uid);
    EXPECT_NE(bob.value(0).uid, a[0].uid);
    const auto slot = entryuid::parse("Ann", a[1].uid);
    ASSERT_TRUE(slot.has_value());
    // The UID leads back to its cell, the day key kept as text with its minus sign; parsed under
    // another user it gives nothing.
    EXPECT_EQ(slot->dayKeyText, "-2145320960");
    EXPECT_EQ(slot->column, 4);
    EXPECT_EQ(slot->row, 12);
    EXPECT_FALSE(entryuid::parse("Bob", a[1].uid).has_value());
}

TEST(IcsExport, LinesThatNameNoCellAreCountedNotWritten)
{
    const QList<QByteArray> lines = {"garbage",
                                     "1502478336#5#03#No column",
                                     "1502478336#1#13#No row",
                                     "1502478336#1#3#One digit",
                                     "0000000000#1#03#No day",
                                     "1502478336#1#03##",
                                     "1502478336#1#03#Kept"};
    const icsexport::Result r = icsexport::fromLines(lines, "Ann", kStamp);
    EXPECT_EQ(r.written, 1);
    // Six of the seven lines are skipped: one with no fields, column 5, row 13, a one-digit row,
    // the day key labelled no day, and a text of only '#'.
    EXPECT_EQ(r.skipped, 6);
    EXPECT_EQ(parse(r.ics).value(0).summary, "Kept");
}

using IcsRoundTrip = CalendarFixture;

// Another user's import of an export places every entry where it was: the day file
// comes out byte for byte; importing the export back into its own user changes nothing.
TEST_F(IcsRoundTrip, ExportThenImportGivesTheSameDayFileBytes)
{
    // The lines cover a negative day key, quotes, backslash, comma and semicolon, UTF-8, a '#'
    // inside the text, a done mark and a text ending in "##".
    const QByteArray day = "-0274792448#4#06#Last, day; \\ of \"2099\"\r\n"
                           "0002162688#1#01#New year  \xc3\xa9t\xc3\xa9\r\n"
                           "1502478336#1#01#A#b\r\n"
                           "1502478336#2#03#Report#\r\n"
                           "1502478336#3#12#Ends with hash##\r\n";
    folder.write("Ann.tpl", day);
    ASSERT_TRUE(usercheck::check(base(), "Bob", "pw", true));
    const QString ics = folder.file("ann.ics");
    EXPECT_EQ(icsfiles::exportUser(base(), "Ann", ics, kStamp).written, 5);

    // Importing into Ann finds every entry already in its cell and changes no byte.
    const icsfiles::ImportReport own = icsfiles::importUser(base(), "Ann", ics, QDate(2024, 12, 1));
    EXPECT_EQ(own.unchanged, 5);
    EXPECT_EQ(own.added + own.updated + own.joined, 0);
    EXPECT_EQ(folder.read("Ann.tpl"), day);

    const icsfiles::ImportReport other = icsfiles::importUser(base(), "Bob", ics,
                                                              QDate(2024, 12, 1));
    // Bob gets all five entries, in the same cells and bytes as Ann's.
    EXPECT_EQ(other.added, 5);
    EXPECT_TRUE(other.skipped.isEmpty()) << other.skipped.join('\n').toStdString();
    EXPECT_EQ(folder.read("Bob.tpl"), day);
}
}  // namespace
