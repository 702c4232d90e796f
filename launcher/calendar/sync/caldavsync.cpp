/*
 * Runs one synchronisation of a user's day file with a CalDAV collection, in two phases. receive
 * asks the server, by REPORT with the saved sync token, what changed, applies it to an in-memory
 * copy of the day keyed by cell, and commits the day and the agreed state. send then PUTs or
 * DELETEs each cell that differs from the agreed state and commits again; any failure stops the
 * run with a problem in the report.
 */
#include "launcher/calendar/sync/caldavsync.h"

#include "launcher/calendar/core/entryuid.h"
#include "launcher/calendar/core/icsexport.h"
#include "launcher/calendar/core/icsimport.h"
#include "launcher/calendar/core/importmerge.h"
#include "launcher/calendar/core/plannerentry.h"
#include "launcher/calendar/sync/multistatus.h"
#include "launcher/calendar/sync/syncstate.h"
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/entryline.h"
#include "launcher/planner/core/entrystore.h"
#include "platform/core/apperror.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSet>
#include <optional>

namespace {
// A cell's content as compared on both sides: text and done mark together.
struct Cell {
    QString text;
    bool done = false;
    bool operator==(const Cell &o) const { return text == o.text && done == o.done; }
};

// An empty token sends an empty sync-token element, which asks the server for the whole
// collection; a known token asks only for what changed since it.
QByteArray syncRequest(const QString &token)
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<d:sync-collection xmlns:d=\"DAV:\" "
                      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">";
    body += token.isEmpty() ? QByteArray("<d:sync-token/>")
                            : "<d:sync-token>" + token.toHtmlEscaped().toUtf8() + "</d:sync-token>";
    body += "<d:sync-level>1</d:sync-level>"
            "<d:prop><d:getetag/><c:calendar-data/></d:prop></d:sync-collection>";
    return body;
}

class Synchroniser {
public:
    Synchroniser(const QString &folder, const QString &user, const QUrl &calendar, DavHttp &http,
                 QDate today, const QDateTime &stamp)
        : user_(user),
          calendar_(calendar),
          http_(http),
          today_(today),
          stamp_(stamp),
          dayPath_(dayfile::path(folder, user)),
          statePath_(SyncState::fileName(folder, user)),
          state_(SyncState::load(statePath_))
    {
        lines_ = readDay();
        // read_ keeps the day as read, so commit can tell whether the planner saved the file in
        // the meantime.
        read_ = lines_;
        collection_ = calendar_.path();
        // With a trailing slash, the collection's own href can be recognised in the listing and
        // new hrefs are built by appending a file name.
        if (!collection_.endsWith(QLatin1Char('/')))
            collection_ += QLatin1Char('/');
    }

    SyncReport run()
    {
        // Receiving comes first, so a cell changed on both sides is joined before it is sent; when
        // receiving fails, nothing is sent.
        if (!receive() || !send())
            return report_;
        report_.ok = true;
        return report_;
    }

private:
    bool stop(const QString &problem)
    {
        report_.problem = problem;
        return false;
    }
    bool stopOn(const DavResponse &r)
    {
        return stop(
            r.problem.isEmpty()
                ? QCoreApplication::translate("caldavsync", "The calendar server answered %1")
                      .arg(r.status)
                : r.problem);
    }

    std::optional<Cell> local(const QByteArray &key) const
    {
        const auto it = lines_.constFind(key);
        if (it == lines_.cend())
            return std::nullopt;
        return Cell{entryline::entryText(*it), entryline::isDone(*it)};
    }
    // Every local change sets dayChanged_, which is what makes commit write the file.
    void setLocal(const QByteArray &key, const Cell &c)
    {
        lines_.insert(key, importmerge::lineFor(key, c.text, c.done));
        dayChanged_ = true;
    }
    void removeLocal(const QByteArray &key)
    {
        lines_.remove(key);
        dayChanged_ = true;
    }
    static Cell cellOf(const SyncedItem &i) { return {i.text, i.done}; }

    bool receive()
    {
        DavResponse r = report();
        // A 403 or 409 to a token request is taken as the server no longer knowing the token, and
        // the request is repeated as a full listing.
        if ((r.status == 403 || r.status == 409) && !state_.token.isEmpty()) {
            state_.token.clear();  // the server forgot our token: list everything
            r = report();
        }
        if (r.status != 207 || !r.problem.isEmpty())
            return stopOn(r);
        const Multistatus ms = multistatus::parse(r.body);
        if (!ms.valid)
            return stop(
                QCoreApplication::translate("caldavsync",
                                            "The calendar server's answer could not be read"));
        // Only a full listing names every item, so only then can an item's absence mean it was
        // removed.
        const bool full = state_.token.isEmpty();
        QHash<QString, QByteArray> keyOfHref;
        for (auto it = state_.items.cbegin(); it != state_.items.cend(); ++it)
            keyOfHref.insert(it->href, it.key());
        QSet<QString> listed;
        for (const DavItem &item : ms.items) {
            const QString href = QUrl(item.href).path();
            if (href == collection_ || href.endsWith(QLatin1Char('/')))
                continue;
            listed.insert(href);
            const QByteArray known = keyOfHref.value(href);
            if (item.gone) {
                if (!known.isEmpty())
                    remoteGone(known);
                continue;
            }
            // An unchanged ETag means the server's item is as last agreed, so it is neither
            // fetched nor parsed again.
            if (!known.isEmpty() && !item.etag.isEmpty()
                && state_.items.value(known).etag == item.etag)
                continue;
            if (!receiveItem(href, item, known))
                return false;
        }
        if (full)
            for (const QByteArray &key : state_.items.keys())
                if (!listed.contains(state_.items.value(key).href))
                    remoteGone(key);
        // When the day file cannot be written, commit does not save the state, so the next run
        // asks from the old token again.
        state_.token = ms.syncToken;
        return commit();
    }

    DavResponse report()
    {
        return http_.send("REPORT", calendar_, {{"Content-Type", "application/xml; charset=utf-8"}},
                          syncRequest(state_.token));
    }

    bool receiveItem(const QString &href, const DavItem &item, const QByteArray &known)
    {
        QByteArray data = item.calendarData;
        QByteArray etag = item.etag;
        // The listing may leave out the calendar data; the item is then fetched on its own,
        // keeping the listing's ETag if the GET brings none.
        if (data.isEmpty()) {
            const DavResponse got = http_.send("GET", calendar_.resolved(QUrl(href)));
            if (!got.ok())
                return stopOn(got);
            data = got.body;
            etag = got.etag.isEmpty() ? etag : got.etag;
        }
        icsimport::Result read;
        // An item that cannot be read, or that yields other than one placement, is noted and
        // skipped without stopping the run and without entering the agreed state.
        try {
            read = icsimport::read(data, user_, today_);
        } catch (const AppError &e) {
            report_.notes.append(href + QStringLiteral(": ") + e.message());
            return true;
        }
        if (read.placements.size() != 1) {
            report_.notes.append(
                read.skipped.value(0,
                                   href + QStringLiteral(": ")
                                       + QCoreApplication::translate(
                                           "caldavsync", "repeating events are not synchronised")));
            return true;
        }
        const icsimport::Placement &p = read.placements.first();
        const QByteArray key = p.entry.key();
        if (!known.isEmpty() && known != key)
            remoteGone(known);  // moved on the server
        remoteChange(key, {href, etag, p.uid, p.entry.text, p.entry.done});
        return true;
    }

    // Takes the server's version of a cell. The cell changed here when it differs from the last
    // agreed one, or exists without one. Unchanged or removed here, the server's cell is written;
    // changed here to something else, both are joined: agreed "Lunch", server "Lunch 1h", here
    // "Lunch out" gives "Lunch 1h / Lunch out" with the server's done mark, which send then puts
    // back.
    void remoteChange(const QByteArray &key, const SyncedItem &theirs)
    {
        const bool agreed = state_.items.contains(key);
        const SyncedItem before = state_.items.value(key);
        state_.items.insert(key, theirs);
        const Cell remote = cellOf(theirs);
        if (agreed && cellOf(before) == remote)
            return;  // only the ETag moved, as after our own write
        const std::optional<Cell> mine = local(key);
        const bool changedHere = agreed ? (!mine || !(*mine == cellOf(before))) : mine.has_value();
        ++report_.received;
        if (!changedHere || !mine) {
            setLocal(key, remote);
        } else if (!(*mine == remote)) {
            ++report_.conflicts;
            setLocal(key, {importmerge::joined(remote.text, mine->text), remote.done});
        }
    }

    void remoteGone(const QByteArray &key)
    {
        const SyncedItem before = state_.items.take(key);
        const std::optional<Cell> mine = local(key);
        // The agreed item is dropped, and the local cell is removed only when it is still exactly
        // as agreed.
        if (mine && *mine == cellOf(before)) {
            removeLocal(key);
            ++report_.removed;
        }
        // A cell changed here since stays, and goes to the server again as new.
    }

    using Lines = QHash<QByteArray, QByteArray>;

    Lines readDay()
    {
        store_.reload(dayPath_);
        Lines lines;
        for (const QByteArrayView line : store_.lines())
            lines.insert(entryline::keyOf(line).toByteArray(), line.toByteArray());
        return lines;
    }

    // The planner may have saved the day while the server was asked: what it changed
    // since the day was read stays, and a cell changed by both keeps the server's text
    // with the planner's beside it, as for a cell changed on both sides.
    void takeSavedMeanwhile()
    {
        const Lines now = readDay();
        if (now == read_)
            return;
        Lines merged = now;
        QSet<QByteArray> keys(read_.keyBegin(), read_.keyEnd());
        for (auto it = lines_.keyBegin(); it != lines_.keyEnd(); ++it)
            keys.insert(*it);
        for (const QByteArray &key : std::as_const(keys)) {
            const QByteArray was = read_.value(key);
            const QByteArray ours = lines_.value(key);
            const QByteArray saved = now.value(key);
            if (ours == was)
                continue;  // not changed by this synchronisation: as saved
            // Each cell this run changed is reconciled with the saved one: was "A", ours "B",
            // saved "C" gives "B / C" and counts a conflict; saved still "A" gives "B".
            bool both = false;
            const QString text = importmerge::reconcile(
                entryline::entryText(was), entryline::entryText(ours),
                entryline::entryText(saved), &both);
            report_.conflicts += both ? 1 : 0;
            // Empty removes the cell, our text keeps our line, a new text gets a fresh line with
            // our done mark, and otherwise the saved line already in merged stays.
            if (text.isEmpty())
                merged.remove(key);
            else if (text == entryline::entryText(ours))
                merged.insert(key, ours);
            else if (text != entryline::entryText(saved))
                merged.insert(key, importmerge::lineFor(key, text, entryline::isDone(ours)));
        }
        lines_ = std::move(merged);
        read_ = now;
    }

    bool commit()
    {
        try {
            if (dayChanged_) {
                // The lock holds from the re-read until the write, so no other holder of the
                // change lock can write the day between them.
                const std::lock_guard lock(dayfile::changeLock());
                takeSavedMeanwhile();
                store_.setLines(lines_.values());
                store_.write(dayPath_);
                read_ = lines_;
                dayChanged_ = false;
            }
            // The state is saved on every commit, even when the day did not change, so a new sync
            // token or ETag is kept.
            state_.save(statePath_);
        } catch (const AppError &e) {
            return stop(e.message());
        }
        return true;
    }

    bool send()
    {
        // Each cell present here or agreed with the server is looked at: one here that differs
        // from its agreed item, or has none, is put; one agreed but gone here is deleted.
        QSet<QByteArray> keys(lines_.keyBegin(), lines_.keyEnd());
        for (auto it = state_.items.keyBegin(); it != state_.items.keyEnd(); ++it)
            keys.insert(*it);
        bool ok = true;
        for (const QByteArray &key : keys) {
            const std::optional<Cell> mine = local(key);
            const bool agreed = state_.items.contains(key);
            if (agreed && mine && *mine == cellOf(state_.items.value(key)))
                continue;
            if (!(mine ? put(key) : remove(key))) {
                ok = false;
                break;
            }
        }
        // commit runs before ok is tested, so after a failure what was already sent is still saved
        // as agreed.
        return commit() && ok;
    }

    bool put(const QByteArray &key)
    {
        const std::optional<PlannerEntry> e = plannerentry::parse(lines_.value(key));
        // A line that does not parse as an entry is not sent and does not stop the run.
        if (!e)
            return true;
        const bool agreed = state_.items.contains(key);
        const SyncedItem before = state_.items.value(key);
        // A new cell gets a uid made from user, day and cell, and its href is that uid with ".ics"
        // inside the collection.
        const QByteArray uid = agreed ? before.uid
                                      : entryuid::make(user_, e->dayKeyText, e->column, e->row);
        const QString href = agreed
            ? before.href
            : collection_ + QString::fromLatin1(uid) + QStringLiteral(".ics");
        DavHttp::Headers headers{{"Content-Type", "text/calendar; charset=utf-8"}};
        // If-Match refuses the write when the server's item changed since agreed; If-None-Match
        // "*" refuses it when an item already lies at a new href.
        if (agreed && !before.etag.isEmpty())
            headers.append(qMakePair(QByteArray("If-Match"), before.etag));
        else if (!agreed)
            headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
        const DavResponse r = http_.send("PUT", calendar_.resolved(QUrl(href)), headers,
                                         icsexport::calendarOf(*e, user_, stamp_, uid));
        if (r.status == 412)
            return true;  // changed there meanwhile: the next synchronisation sorts it out
        if (!r.ok())
            return stopOn(r);
        // The returned ETag guards the next write; an empty one means the next PUT goes without
        // If-Match.
        state_.items.insert(key, {href, r.etag, uid, e->text, e->done});
        ++report_.sent;
        return true;
    }

    bool remove(const QByteArray &key)
    {
        const SyncedItem before = state_.items.value(key);
        DavHttp::Headers headers;
        if (!before.etag.isEmpty())
            headers.append(qMakePair(QByteArray("If-Match"), before.etag));
        const DavResponse r = http_.send("DELETE", calendar_.resolved(QUrl(before.href)), headers);
        if (r.status == 412)
            return true;
        // A 404 means the item is already gone, which counts as done.
        if (!r.ok() && r.status != 404)
            return stopOn(r);
        state_.items.remove(key);
        ++report_.sent;
        return true;
    }

    QString user_;
    QUrl calendar_;
    QString collection_;
    DavHttp &http_;
    QDate today_;
    QDateTime stamp_;
    QString dayPath_;
    QString statePath_;
    SyncState state_;
    EntryStore store_;
    Lines lines_;  // the day as this synchronisation makes it
    Lines read_;   // the day as last read from or written to the file
    bool dayChanged_ = false;
    SyncReport report_;
};
}  // namespace

namespace caldavsync {

bool sendsInTheClear(const QUrl &calendar)
{
    if (calendar.scheme() != QLatin1String("http"))
        return false;
    const QString host = calendar.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return false;
    const QHostAddress address(host);
    return address.isNull() || !address.isLoopback();
}

SyncReport run(const QString &folder, const QString &user, const QUrl &calendar, DavHttp &http,
               QDate today, const QDateTime &stamp)
{
    try {
        return Synchroniser(folder, user, calendar, http, today, stamp).run();
    } catch (const AppError &e) {
        SyncReport r;
        r.problem = e.message();
        return r;
    }
}
}  // namespace caldavsync
