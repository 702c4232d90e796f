#pragma once
// Reading iCalendar (RFC 5545) with libical into planner cells. An event or to-do goes
// to the cell of its start hour (8h to 19h, in the local time of this machine) in the
// column of its category, else Meetings for an event and Tasks for a to-do. Repeating
// ones are expanded over the year before and the year after today. What cannot be
// placed (all-day, outside the planner's hours, no start, no text, cancelled) is
// listed with the reason.
#include "launcher/calendar/core/entryuid.h"
#include "launcher/calendar/core/plannerentry.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

namespace icsimport {
struct Placement {
    PlannerEntry entry;
    QByteArray uid;
    // The cell the event came from, when it is one this user's planner wrote.
    std::optional<entryuid::Slot> ownSlot;
};

struct Result {
    QList<Placement> placements;
    QStringList skipped;  // "Summary (2024-12-14 07:30): reason"
    int events = 0;       // events and to-dos read, before expansion
};

// Throws AppError "The file holds no iCalendar data" when nothing in the bytes is a
// calendar.
Result read(const QByteArray &ics, const QString &user, QDate today);
}  // namespace icsimport
