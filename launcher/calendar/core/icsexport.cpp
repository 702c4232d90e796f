/*
 * Turns planner entries into libical components and then into iCalendar text. component builds one
 * VEVENT or VTODO, and calendarOf wraps a single one in a VCALENDAR. fromLines handles many
 * entries as a stream: it writes the calendar header once, then each entry's component text, then
 * the footer. Start and end are floating times one hour apart; DTSTAMP and COMPLETED are written
 * in UTC.
 */
#include "launcher/calendar/core/icsexport.h"

#include "launcher/calendar/core/entryuid.h"
#include "launcher/planner/core/entryline.h"

#include <QTimeZone>

namespace icsexport {
namespace {
// Builds a time with no zone, so it is written without a TZID or Z: hour 9 of a date gives
// 09:00:00, with minutes and seconds left at zero by the null time.
icaltimetype floating(QDate date, int hour)
{
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = hour;
    t.is_date = 0;
    t.zone = nullptr;
    return t;
}

icaltimetype utc(const QDateTime &when)
{
    return icaltime_from_timet_with_zone(static_cast<time_t>(when.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

IcalComponentPtr emptyCalendar()
{
    IcalComponentPtr cal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    // Every calendar carries a PRODID and VERSION 2.0, as RFC 5545 requires of a VCALENDAR.
    icalcomponent_add_property(cal.get(), icalproperty_new_prodid("-//Quorvel Start//Planner//EN"));
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    return cal;
}

void append(QByteArray &out, icalcomponent *c)
{
    // The _r call returns a string the caller owns; IcalStringPtr frees it once it has been
    // appended.
    const IcalStringPtr text(icalcomponent_as_ical_string_r(c));
    out += text.get();
}
}  // namespace

IcalComponentPtr component(const PlannerEntry &e, const QString &user, const QDateTime &stamp,
                           const QByteArray &givenUid)
{
    // Columns 2 and 3 (Tasks, Projects) become to-dos; columns 1 and 4 become events.
    const bool todo = e.column == 2 || e.column == 3;
    IcalComponentPtr c(icalcomponent_new(todo ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT));
    icalcomponent *p = c.get();
    // With no UID given, the UID comes from the user and the cell, so exporting the same cell
    // again gives the same UID.
    const QByteArray uid = givenUid.isEmpty() ? entryuid::make(user, e.dayKeyText, e.column, e.row)
                                              : givenUid;
    icalcomponent_add_property(p, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(p, icalproperty_new_dtstamp(utc(stamp)));
    icalcomponent_add_property(p, icalproperty_new_dtstart(floating(e.date, e.hour())));
    // An entry at hour 14 ends or is due at 15:00.
    const icaltimetype end = floating(e.date, e.hour() + 1);
    icalcomponent_add_property(p, todo ? icalproperty_new_due(end) : icalproperty_new_dtend(end));
    icalcomponent_add_property(p, icalproperty_new_summary(e.text.toUtf8().constData()));
    icalcomponent_add_property(p,
                               icalproperty_new_categories(
                                   entryuid::category(e.column).constData()));
    if (todo) {
        icalcomponent_add_property(p,
                                   icalproperty_new_status(e.done ? ICAL_STATUS_COMPLETED
                                                                  : ICAL_STATUS_NEEDSACTION));
        if (e.done) {
            // Done "by the end of its hour": the same instant each time it is written.
            const QDateTime doneAt(e.date, QTime(e.hour(), 59, 59));
            icalcomponent_add_property(p, icalproperty_new_completed(utc(doneAt)));
            icalcomponent_add_property(p, icalproperty_new_percentcomplete(100));
        }
    } else if (e.done) {
        // A done event carries the X property with the value TRUE; the import side matches both
        // name and value without regard to letter case.
        icalproperty *done = icalproperty_new_x("TRUE");
        icalproperty_set_x_name(done, kDoneProperty);
        icalcomponent_add_property(p, done);
    }
    return c;
}

QByteArray calendarOf(const PlannerEntry &entry, const QString &user, const QDateTime &stamp,
                      const QByteArray &uid)
{
    IcalComponentPtr cal = emptyCalendar();
    // release hands the component to the calendar, which frees it together with itself.
    icalcomponent_add_component(cal.get(), component(entry, user, stamp, uid).release());
    QByteArray out;
    append(out, cal.get());
    return out;
}

template <typename Lines>
Result fromLines(const Lines &lines, const QString &user, const QDateTime &stamp)
{
    // Each entry is made and written on its own, so that years of entries never stand
    // as one tree in memory; the calendar around them is libical's own text.
    Result r;
    QByteArray frame;
    // The text of an empty calendar is the frame: its footer is cut off so that components can be
    // added before the footer is written back.
    append(frame, emptyCalendar().get());
    const QByteArray footer = "END:VCALENDAR\r\n";
    // If libical's text does not end with the expected footer, the result is empty with both
    // counts at zero.
    if (!frame.endsWith(footer))
        return r;  // libical writes every component so
    // Reserves about 300 bytes per line as a guess, so the buffer seldom has to grow.
    r.ics.reserve(lines.size() * 300 + frame.size());
    r.ics += QByteArrayView(frame).chopped(footer.size());
    for (const auto &line : lines) {
        const std::optional<PlannerEntry> e = plannerentry::parse(line);
        if (!e) {
            // A line that parses to no entry is counted and left out of the output.
            ++r.skipped;
            continue;
        }
        append(r.ics, component(*e, user, stamp).get());
        ++r.written;
    }
    r.ics += footer;
    return r;
}

// Explicit instantiations for the two line containers in use; any other container type would fail
// to link.
template Result fromLines(const entryline::LineViews &, const QString &, const QDateTime &);
template Result fromLines(const QList<QByteArray> &, const QString &, const QDateTime &);
}  // namespace icsexport
