#pragma once
// Two-way synchronisation of one user's planner with one CalDAV calendar (RFC 4791).
// Only changes travel: the collection's sync token (RFC 6578) names what changed on the
// server since last time, ETags guard every write, and the cells that differ from the
// last agreed state are all that is sent. A synchronisation with nothing changed is one
// request.
//
// A cell changed on both sides keeps the server's text with the local text beside it
// (" / " between), so nothing is lost; the joined text then goes back to the server.
// When the server cannot be reached or refuses, what was not done waits for the next
// time: the day file and the agreed state only ever record what both sides hold.
#include "launcher/calendar/sync/davhttp.h"
#include "launcher/calendar/sync/syncreport.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QUrl>

namespace caldavsync {
// Whether an address sends the password unencrypted to another machine: http to any
// host but this one. Such an address is used only after the user agreed.
bool sendsInTheClear(const QUrl &calendar);

// folder: where the day files lie (ending in a separator); calendar: the collection's
// address. Writes the day file only when the server changed something.
SyncReport run(const QString &folder, const QString &user, const QUrl &calendar, DavHttp &http,
               QDate today, const QDateTime &stamp);
}  // namespace caldavsync
