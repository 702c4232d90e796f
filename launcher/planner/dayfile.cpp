/*
 * Builds a user's day-file path, reads the file as entry lines, sorts them into the day file's
 * order and writes them back whole. Callers call path() first, since the other functions take the
 * path it returns; readLines() tells a missing file (nullopt) from an empty one, and
 * readSortedLines() treats both as no lines.
 */
#include "launcher/planner/dayfile.h"

#include "launcher/planner/entryline.h"
#include "launcher/planner/username.h"
#include "platform/apperror.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace dayfile {

QString path(const QString &folder, const QString &user)
{
    const QString name = user + QLatin1String(".tpl");
    // The name is checked before the disk is touched, and a rejected name is reported as a file
    // that cannot be opened.
    if (!username::isAcceptable(user))
        throw AppError::cannotOpen(folder + name);
    if (QFileInfo::exists(folder + name))
        return folder + name;
    // The folder is listed only when the exact spelling is absent, and hidden files are included;
    // the first name that differs only in letter case is taken.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.tpl")}, QDir::Files | QDir::Hidden);
    for (const QString &f : files)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return folder + f;
    return folder + name;
}

std::optional<QList<QByteArray>> readLines(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    return entryline::split(file.readAll());
}

void sortLines(QList<QByteArray> &lines)
{
    const auto less = [](const QByteArray &a, const QByteArray &b) {
        return entryline::less(a, b);
    };
    // The check spares the sort when a file is already in order, and stable_sort keeps lines that
    // compare equal in their file order.
    if (!std::is_sorted(lines.begin(), lines.end(), less))
        std::stable_sort(lines.begin(), lines.end(), less);
}

QList<QByteArray> readSortedLines(const QString &path)
{
    QList<QByteArray> lines = readLines(path).value_or(QList<QByteArray>());
    sortLines(lines);
    return lines;
}

void write(const QString &path, const QList<QByteArray> &lines)
{
    // A user's plans are private: a new day file is the owner's alone; an existing one
    // keeps the mode it has.
    const QFileDevice::Permissions mode = QFileInfo::exists(path)
                                              ? QFileDevice::Permissions()
                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    saveFileWhole(path, entryline::join(lines), mode);
}

}  // namespace dayfile
