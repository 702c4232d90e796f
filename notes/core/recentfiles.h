#pragma once
// The notes last opened or saved, newest first, at most eight, kept for this user in
// the XDG config folder ("Jotterly/recent-files", one path a line, UTF-8).
#include <QString>
#include <QStringList>

namespace recentfiles {
constexpr int kMax = 8;

QString file();
// The list as kept; empty when nothing is.
QStringList list();
// Puts the path first (once) and keeps the list. Throws AppError "Cannot create file %s"
// when the list cannot be written.
void add(const QString &path);
// Takes the path off the list.
void remove(const QString &path);
}  // namespace recentfiles
