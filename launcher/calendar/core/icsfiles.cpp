/*
 * Exports a user's whole day file to an .ics file, and imports an .ics file into it. Export reads
 * the day file, when there is one, and writes every entry to the calendar file. Import first reads
 * and converts the calendar file under a size limit. Then, while holding the day-file lock, it
 * reloads the entries, merges the placements and writes the file back only when the merge changed
 * something.
 */
#include "launcher/calendar/core/icsfiles.h"

#include "launcher/calendar/core/icsexport.h"
#include "launcher/calendar/core/icsimport.h"
#include "launcher/calendar/core/importmerge.h"
#include "launcher/planner/core/dayfile.h"
#include "launcher/planner/core/entrystore.h"
#include "platform/core/apperror.h"
#include "platform/core/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace icsfiles {
namespace {
AppError tooLarge(const QString &path, qint64 limit)
{
    // The limit is shown in whole megabytes: 256 * 1024 * 1024 bytes shows as 256.
    return AppError(
        QCoreApplication::translate(
            "icsfiles", "%1 is too large for a calendar of the planner (more than %2 MB)")
            .arg(path)
            .arg(limit / (1024 * 1024)));
}

QByteArray readAll(const QString &path, qint64 limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    // A regular file over the limit is refused from its size, before any of it is read.
    if (f.size() > limit)
        throw tooLarge(path, limit);
    // Reading at most limit + 1 bytes means a longer result proves the source held more than the
    // limit.
    QByteArray bytes = f.read(limit + 1);  // a pipe or special file tells no size
    if (bytes.size() > limit)
        throw tooLarge(path, limit);
    return bytes;
}
}  // namespace

ExportReport exportUser(const QString &folder, const QString &user, const QString &icsPath,
                        const QDateTime &stamp)
{
    const QString dayPath = dayfile::path(folder, user);
    QByteArray bytes;
    // A missing day file counts as an empty planner, and the export writes an empty calendar.
    if (QFileInfo::exists(dayPath)) {
        QFile f(dayPath);
        if (!f.open(QIODevice::ReadOnly))
            throw AppError::cannotOpen(dayPath);
        bytes = f.readAll();
    }
    const icsexport::Result r = icsexport::fromLines(entryline::splitViews(bytes), user, stamp);
    saveFileWhole(icsPath, r.ics, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {r.written, r.skipped};
}

ImportReport importUser(const QString &folder, const QString &user, const QString &icsPath,
                        QDate today)
{
    // The calendar is read and parsed before the lock is taken, so a file that fails throws while
    // the day file is still untouched.
    const QByteArray ics = readAll(icsPath, kMaxImportBytes);
    const icsimport::Result read = icsimport::read(ics, user, today);
    const QString dayPath = dayfile::path(folder, user);
    // The lock covers reload, merge and write, so no other change made under dayfile::changeLock
    // can fall between reading the lines and writing them.
    const std::lock_guard lock(dayfile::changeLock());
    EntryStore store;
    store.reload(dayPath);
    QList<QByteArray> lines;
    lines.reserve(store.lines().size() + read.placements.size());
    // The lines are copied into owned arrays because the merge edits them and appends to them.
    for (const QByteArrayView l : store.lines())
        lines.append(l.toByteArray());
    const importmerge::Counts n = importmerge::merge(lines, read.placements);
    // When nothing changed, the day file is not rewritten.
    if (n.changed()) {
        store.setLines(std::move(lines));
        store.write(dayPath);
    }
    return {read.events, n.added, n.updated, n.unchanged, n.joined, read.skipped};
}
}  // namespace icsfiles
