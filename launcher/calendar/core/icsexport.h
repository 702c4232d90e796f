#pragma once
// A user's planner entries as iCalendar (RFC 5545), made and written by libical.
//
// Meetings and phone calls are appointments: each is a VEVENT from the start of its hour
// to the next. Tasks and projects are work to get done: each is a VTODO starting at its
// hour and due an hour later, because only a to-do has a completed status in iCalendar
// (STATUS:COMPLETED with the time it was done), which is what the done mark is. A done
// meeting or call has no standard place for the mark, so it carries X-QUORVEL-COMPLETED.
// Times are floating (the planner's hours are the wall clock wherever the user is).
#include "launcher/calendar/core/icalptr.h"
#include "launcher/calendar/core/plannerentry.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace icsexport {
inline constexpr char kDoneProperty[] = "X-QUORVEL-COMPLETED";

// The event or to-do of one entry; stamp is its DTSTAMP. The UID is the entry's own
// unless one is given (an event that came from another program keeps its UID).
IcalComponentPtr component(const PlannerEntry &entry, const QString &user, const QDateTime &stamp,
                           const QByteArray &uid = {});
// A whole calendar of one entry, as a CalDAV server keeps each event.
QByteArray calendarOf(const PlannerEntry &entry, const QString &user, const QDateTime &stamp,
                      const QByteArray &uid = {});

struct Result {
    QByteArray ics;
    int written = 0;
    int skipped = 0;  // lines that name no planner cell
};
// Every entry of these day-file lines, in their order.
template <typename Lines>
Result fromLines(const Lines &lines, const QString &user, const QDateTime &stamp);
}  // namespace icsexport
