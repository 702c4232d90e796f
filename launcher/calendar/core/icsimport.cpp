/*
 * Reads iCalendar bytes into planner placements. libical parses the bytes into one VCALENDAR, or a
 * root holding several. For each calendar, Reader first records the instances that carry a
 * RECURRENCE-ID and then reads every event and to-do. It skips items with a reason, places a
 * single item at its start hour, and expands a repeating one over a two-year window, leaving out
 * recorded instances. Both the result and the recorded instances build up across all the
 * calendars. Each placement keeps its UID, and also its slot when the UID is one this user's
 * export made.
 */
#include "launcher/calendar/core/icsimport.h"

#include "launcher/calendar/core/icalptr.h"
#include "launcher/calendar/core/icsexport.h"
#include "launcher/planner/core/daykey.h"
#include "platform/core/apperror.h"

#include <QCoreApplication>
#include <QSet>

namespace icsimport {
namespace {
// The wall-clock time of a start here: a zoned or UTC time is converted to local time,
// a floating one is taken as it stands.
QDateTime wallClock(icaltimetype t)
{
    if (t.zone) {
        // A zoned or UTC time becomes epoch seconds and is then shown in this machine's local
        // time.
        const time_t s = icaltime_as_timet_with_zone(t, t.zone);
        return QDateTime::fromSecsSinceEpoch(qint64(s)).toLocalTime();
    }
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

// libical's spans are epoch seconds of the zoned time, or of a floating time taken as UTC.
QDateTime wallClockOfSpan(time_t start, bool floating)
{
    // Floating spans come as if the time were UTC, so their UTC fields are the wall clock:
    // floating 09:00 comes back as 09:00.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(start), Qt::UTC);
    if (floating)
        return QDateTime(utc.date(), utc.time());
    return utc.toLocalTime();
}

QString cellText(const char *summary)
{
    // A cell holds one line; line breaks become blanks as the planner makes them.
    QString text = QString::fromUtf8(summary ? summary : "");
    // Carriage returns and line feeds become blanks; then the ends are trimmed.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

int columnOf(icalcomponent *c)
{
    // Each CATEGORIES property may hold a comma-separated list; the first known name wins, so
    // "Work,Phone" gives column 4.
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_CATEGORIES_PROPERTY)) {
        const char *value = icalproperty_get_categories(p);
        for (const QByteArray &name : QByteArray(value ? value : "").split(','))
            if (const int column = entryuid::columnOf(name))
                return column;
    }
    // With no known category, a to-do goes to Tasks (2) and anything else to Meetings (1).
    return icalcomponent_isa(c) == ICAL_VTODO_COMPONENT ? 2 : 1;
}

bool isDone(icalcomponent *c)
{
    // A to-do is done when its status is COMPLETED or when it has any COMPLETED property, even
    // without that status.
    if (icalcomponent_isa(c) == ICAL_VTODO_COMPONENT)
        return icalcomponent_get_status(c) == ICAL_STATUS_COMPLETED
            || icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY);
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY)) {
        const char *name = icalproperty_get_x_name(p);
        const char *value = icalproperty_get_x(p);
        if (name && qstricmp(name, icsexport::kDoneProperty) == 0 && value
            && qstricmp(value, "TRUE") == 0)
            return true;
    }
    return false;
}

bool repeats(icalcomponent *c)
{
    // Either an RRULE or an RDATE makes an item repeat.
    return icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)
        || icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY);
}

bool repeatsTooOften(icalcomponent *c)
{
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype r = icalproperty_get_rrule(p);
        // Only secondly and minutely rules are refused; hourly and slower rules are expanded.
        if (r.freq == ICAL_SECONDLY_RECURRENCE || r.freq == ICAL_MINUTELY_RECURRENCE)
            return true;
    }
    return false;
}

class Reader {
public:
    Reader(const QString &user, QDate today) : user_(user), today_(today) {}

    void collectOverrides(icalcomponent *cal)
    {
        // Single changed instances of a repeating event stand in their own components;
        // the series leaves those instances to them.
        forEachItem(cal, [this](icalcomponent *c) {
            // The key pairs the UID with the instance's wall-clock time, in the same form expand
            // builds for each occurrence.
            icalproperty *rid = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY);
            if (rid)
                overridden_.insert(
                    instanceKey(icalcomponent_get_uid(c),
                                wallClock(icalproperty_get_datetime_with_component(rid, c))));
        });
    }

    void readAll(icalcomponent *cal)
    {
        forEachItem(cal, [this](icalcomponent *c) { readItem(c); });
    }

    Result result;

private:
    template <typename F>
    static void forEachItem(icalcomponent *cal, F f)
    {
        // Events are visited before to-dos, which sets the order of the placements.
        for (icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT})
            for (icalcomponent *c = icalcomponent_get_first_component(cal, kind); c;
                 c = icalcomponent_get_next_component(cal, kind))
                f(c);
    }

    static QString instanceKey(const char *uid, const QDateTime &at)
    {
        return QString::fromUtf8(uid ? uid : "") + QLatin1Char('\n') + at.toString(Qt::ISODate);
    }

    void skip(const QString &text, const QDateTime &at, const QString &why)
    {
        // An invalid time is reported as "no date".
        const QString when = at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                          : QCoreApplication::translate("icsimport", "no date");
        result.skipped.append(
            QStringLiteral("%1 (%2): %3")
                .arg(text.isEmpty() ? QCoreApplication::translate("icsimport", "(no title)") : text,
                     when, why));
    }

    void readItem(icalcomponent *c)
    {
        // Counted before any check, so the total also covers items that end up skipped.
        ++result.events;
        const QString text = cellText(icalcomponent_get_summary(c));
        const icaltimetype start = icalcomponent_get_dtstart(c);
        const QDateTime at = icaltime_is_null_time(start) ? QDateTime() : wallClock(start);
        // The checks run in this order, so an item with neither text nor start is reported as
        // having no text.
        if (text.isEmpty())
            return skip(text, at, QCoreApplication::translate("icsimport", "it has no text"));
        if (icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED)
            return skip(text, at, QCoreApplication::translate("icsimport", "it is cancelled"));
        if (icaltime_is_null_time(start) || !at.isValid())
            return skip(text, at, QCoreApplication::translate("icsimport", "it has no start time"));
        if (start.is_date)
            return skip(text, at, QCoreApplication::translate("icsimport", "it lasts all day"));
        const char *uid = icalcomponent_get_uid(c);
        Item item{text, columnOf(c), isDone(c), entryuid::parse(user_, uid), QByteArray(uid)};
        // An item that does not repeat, or that is itself a changed instance, is placed once at
        // its own start.
        if (!repeats(c) || !icaltime_is_null_time(icalcomponent_get_recurrenceid(c)))
            return place(item, at);
        if (repeatsTooOften(c))
            return skip(text, at,
                        QCoreApplication::translate("icsimport",
                                                    "it repeats more often than hourly"));
        // A start with no zone marks the series as floating, which decides how wallClockOfSpan
        // reads each occurrence.
        expand(c, item, start.zone == nullptr);
    }

    struct Item {
        QString text;
        int column;
        bool done;
        std::optional<entryuid::Slot> own;
        QByteArray uid;
    };

    void expand(icalcomponent *c, const Item &item, bool floating)
    {
        const icaltimezone *utc = icaltimezone_get_utc_timezone();
        // Midnight UTC of a date, as a libical UTC time.
        const auto bound = [&](QDate d) {
            return icaltime_from_timet_with_zone(
                time_t(QDateTime(d, QTime(0, 0), Qt::UTC).toSecsSinceEpoch()), 0, utc);
        };
        struct Context {
            Reader *self;
            const Item *item;
            bool floating;
            const char *uid;
        } ctx{this, &item, floating, icalcomponent_get_uid(c)};
        // Occurrences run from a year before today up to the start of the day after the same date
        // next year.
        icalcomponent_foreach_recurrence(
            c, bound(today_.addYears(-1)), bound(today_.addYears(1).addDays(1)),
            [](icalcomponent *, struct icaltime_span *span, void *data) {
                auto *x = static_cast<Context *>(data);
                const QDateTime at = wallClockOfSpan(span->start, x->floating);
                // An instance with its own component is left out here, because that component
                // places it.
                if (!x->self->overridden_.contains(instanceKey(x->uid, at)))
                    x->self->place(*x->item, at);
            },
            &ctx);
    }

    void place(const Item &item, const QDateTime &at)
    {
        // rowOfHour gives 0 for hours the planner does not show.
        const int row = plannerentry::rowOfHour(at.time().hour());
        if (row == 0)
            return skip(item.text, at,
                        QCoreApplication::translate(
                            "icsimport", "it starts outside the planner's hours (8h to 19h)"));
        // Days with no day key cannot be stored, so they are skipped.
        if (!daykey::hasKey(at.date()))
            return skip(item.text, at,
                        QCoreApplication::translate(
                            "icsimport", "the planner keeps no days before 1980 or after 2099"));
        PlannerEntry e;
        e.date = at.date();
        e.dayKeyText = daykey::text(e.date);
        e.column = item.column;
        e.row = row;
        e.text = item.text;
        e.done = item.done;
        // The UID and the own slot travel with the entry so the merge can recognise an entry that
        // moved or was edited.
        result.placements.append({e, item.uid, item.own});
    }

    QString user_;
    QDate today_;
    QSet<QString> overridden_;
};

icalcomponent *firstCalendar(icalcomponent *root)
{
    switch (icalcomponent_isa(root)) {
    case ICAL_VCALENDAR_COMPONENT: return root;
    case ICAL_XROOT_COMPONENT:
        return icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
    default: return nullptr;
    }
}
}  // namespace

Result read(const QByteArray &ics, const QString &user, QDate today)
{
    // With errors not fatal, a malformed file makes libical report errors instead of aborting the
    // process.
    icalerror_set_errors_are_fatal(0);
    IcalComponentPtr root(icalparser_parse_string(ics.constData()));
    icalcomponent *first = root ? firstCalendar(root.get()) : nullptr;
    if (!first)
        throw AppError(
            QCoreApplication::translate("icsimport", "The file holds no iCalendar data"));
    Reader reader(user, today);
    // An XROOT holds several calendars; they are walked as its VCALENDAR children, and a single
    // calendar is read once.
    const bool many = icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT;
    for (icalcomponent *cal = first; cal; cal = many
             ? icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)
             : nullptr) {
        reader.collectOverrides(cal);
        reader.readAll(cal);
    }
    return reader.result;
}
}  // namespace icsimport
