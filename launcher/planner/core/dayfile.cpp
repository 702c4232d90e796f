/*
 * Finds a user's day file in a folder, keeps day-file lines in one order, writes them back whole,
 * and provides the lock that spans a read-to-write change. The order check and the sort both use
 * entryline::less, so lines already in order cost a single pass. The change lock is reached
 * through a pointer that shareChangeLock can point at another mutex.
 */
#include "launcher/planner/core/dayfile.h"

#include "launcher/planner/core/entryline.h"
#include "launcher/planner/core/username.h"
#include "platform/core/apperror.h"
#include "platform/core/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace dayfile {

QString path(const QString &folder, const QString &user)
{
    const QString name = user + QLatin1String(".tpl");
    if (!username::isAcceptable(user))
        throw AppError::cannotOpen(folder + name);
    if (QFileInfo::exists(folder + name))
        return folder + name;
    // The exact name is tried first. The listing, hidden files included, runs only when that name
    // is absent, and the first name that is equal but for letter case, in the listing's order, is
    // taken.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.tpl")},
                                                     QDir::Files | QDir::Hidden);
    for (const QString &f : files)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return folder + f;
    // No file yet: this is the name a new one is created with.
    return folder + name;
}

namespace {
template <typename List>
bool sorted(const List &lines)
{
    return std::is_sorted(lines.begin(), lines.end(),
                          [](QByteArrayView a, QByteArrayView b) { return entryline::less(a, b); });
}

template <typename List>
void sortList(List &lines)
{
    // The sort runs only when the one-pass check fails. Because it is stable, lines that are equal
    // under less keep their order.
    if (!sorted(lines))
        std::stable_sort(lines.begin(), lines.end(),
                         [](QByteArrayView a, QByteArrayView b) { return entryline::less(a, b); });
}
}  // namespace

bool isSorted(const entryline::LineViews &lines)
{
    return sorted(lines);
}

void sortLines(QList<QByteArray> &lines)
{
    sortList(lines);
}

void sortLines(entryline::LineViews &lines)
{
    sortList(lines);
}

void write(const QString &path, const QList<QByteArrayView> &pieces)
{
    // A user's plans are private: a new day file is the owner's alone; an existing one
    // keeps the mode it has.
    const QFileDevice::Permissions mode = QFileInfo::exists(path)
        ? QFileDevice::Permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    saveFileWhole(path, pieces, mode);
}

void write(const QString &path, const QList<QByteArray> &lines)
{
    const QByteArray bytes = entryline::join(lines);
    write(path, QList<QByteArrayView>{bytes});
}

namespace {
// This returns a reference to the pointer, so shareChangeLock can change which mutex changeLock
// returns. Until then it points at this code's own mutex.
std::mutex *&lockInUse()
{
    static std::mutex own;
    static std::mutex *inUse = &own;
    return inUse;
}
}  // namespace

std::mutex &changeLock()
{
    return *lockInUse();
}

void shareChangeLock(std::mutex &programs)
{
    lockInUse() = &programs;
}
}  // namespace dayfile
