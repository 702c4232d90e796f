#pragma once
// Notes kept safe when the session ends under Jotterly (a signal, the session manager)
// and no question can be asked: each changed note's text as RTF with the file name it
// belongs to, in a private folder. The next start opens them again as changed notes;
// a normal end, where every note was saved or given up, clears the folder.
#include <QByteArray>
#include <QList>
#include <QString>

namespace recovery {
struct Note {
    QString fileName;  // the note's file, or the untitled name
    QByteArray rtf;
};

// The folder: "recovery" in the program's data folder for this user.
QString folder();
// Replaces what is kept by these notes (nothing kept when the list is empty). Throws
// AppError "Cannot create file %s" when a file cannot be written; what was kept
// before stays whole then.
void keep(const QList<Note> &notes);
// What is kept, in the order kept; empty when nothing is.
QList<Note> kept();
// Forgets what is kept.
void clear();
}  // namespace recovery
