/*
 * Keeps a most-recent-first list of note paths, one UTF-8 line each, in a file under the user's
 * config location. list reads it and add and remove rewrite it through keep.
 */
#include "notes/core/recentfiles.h"

#include "platform/core/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
void keep(const QStringList &paths)
{
    QByteArray bytes;
    for (const QString &p : paths)
        bytes += p.toUtf8() + '\n';
    QDir().mkpath(QFileInfo(recentfiles::file()).absolutePath());
    // The list file can be read and written by its owner only.
    saveFileWhole(recentfiles::file(), bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
}  // namespace

namespace recentfiles {
QString file()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Jotterly/recent-files");
}

QStringList list()
{
    QFile f(file());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line).trimmed();
        // Blank lines and repeats are skipped, and reading stops adding at kMax entries; the first
        // occurrence of a path keeps its place.
        if (!path.isEmpty() && !out.contains(path) && out.size() < kMax)
            out << path;
    }
    return out;
}

void add(const QString &path)
{
    // Stored as an absolute path, so relative names for the same file make one entry.
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList paths = list();
    paths.removeAll(full);
    paths.prepend(full);
    keep(paths.mid(0, kMax));
}

void remove(const QString &path)
{
    QStringList paths = list();
    // remove compares the path as given; the file is rewritten only when an entry went.
    if (paths.removeAll(path) > 0)
        keep(paths);
}
}  // namespace recentfiles
