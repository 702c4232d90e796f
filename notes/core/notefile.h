#pragma once
// A note on disk: always written as Rich Text Format, read as Rich Text Format or,
// where the content is not RTF, as plain text (UTF-8 where valid, else Windows-1252).
#include "notes/core/rtfreader.h"

#include <QString>

class QTextDocument;

// Replaces the document's content with the file's. Raises AppError "Cannot open file
// %s" when the file cannot be opened, "Failed to Load Stream" when reading it fails;
// the document is left as it was in both cases. Returns false when progress
// cancelled the reading.
bool loadNote(const QString &path, QTextDocument *doc, const RtfProgress &progress = {});

// Writes the whole document over the file through a temporary file, so a failure
// leaves the old file whole. Raises AppError "Cannot create file %s".
void saveNote(const QString &path, const QTextDocument &doc);

// The open and save dialogs' filter; "all files" are "*", names with or without a dot.
inline const char *const kNoteFilter =
    "Rich text files (*.rtf)|*.rtf|Plain text files (*.txt)|*.txt|All files|*";

// The name a note window shows for a path: the part after the last folder separator.
QString noteCaption(const QString &path);
