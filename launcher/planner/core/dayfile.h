#pragma once
// A user's day file: its name, the order of its lines, and writing it whole.
#include "launcher/planner/core/entryline.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <mutex>

namespace dayfile {
// folder (ending in a separator) + user + ".tpl". An existing file whose name differs
// only in letter case is that user's file too, as user names are matched that way.
// Throws "Cannot open file %s" for a name that could leave the folder.
QString path(const QString &folder, const QString &user);
// Whether lines are in the day file's order; sorts them into it unless they are.
bool isSorted(const entryline::LineViews &lines);
void sortLines(QList<QByteArray> &lines);
void sortLines(entryline::LineViews &lines);
// Replaces the file with the bytes of these pieces through a temporary file, creating
// it readable and writable by its owner alone; throws "Cannot create file %s".
void write(const QString &path, const QList<QByteArrayView> &pieces);
// The lines, each followed by CR LF.
void write(const QString &path, const QList<QByteArray> &lines);
// Held by whoever reads a day file to change it, from that read to the write: the
// planner's window and its synchronisation thread share the program, and neither may
// write over what the other wrote in between.
std::mutex &changeLock();
// A module loaded into the program (the calendar's) has its own copy of this code: it
// takes the program's lock in place of its own, before it reads or writes a day file.
void shareChangeLock(std::mutex &programs);
}  // namespace dayfile
