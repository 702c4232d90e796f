#pragma once
// A user's day file: its name, and reading and writing it whole.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace dayfile {
// folder (ending in a separator) + user + ".tpl". An existing file whose name differs
// only in letter case is that user's file too, as user names are matched that way.
// Throws "Cannot open file %s" for a name that could leave the folder.
QString path(const QString &folder, const QString &user);
// The file's lines in file order; nullopt when the file does not exist.
// Throws "Cannot open file %s" when it exists but cannot be read.
std::optional<QList<QByteArray>> readLines(const QString &path);
// readLines(), sorted in the day file's order (a missing file gives no lines).
QList<QByteArray> readSortedLines(const QString &path);
// Sorts lines in the day file's order unless they are in it already.
void sortLines(QList<QByteArray> &lines);
// Replaces the file through a temporary file, creating it readable and writable by its
// owner alone; throws "Cannot create file %s".
void write(const QString &path, const QList<QByteArray> &lines);
}  // namespace dayfile
