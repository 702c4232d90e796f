#pragma once
// A note exported for other programs, in the format its file name's extension names:
// ".pdf" PDF, ".odt" OpenDocument text, ".html"/".htm" HTML, ".md" Markdown, anything
// else plain text. Written whole through a temporary file like a saved note.
#include <QString>

class QTextDocument;

// The export dialog's filter, PDF first.
inline const char *const kExportFilter =
    "PDF (*.pdf)|*.pdf|OpenDocument text (*.odt)|*.odt|HTML (*.html)|*.html|"
    "Markdown (*.md)|*.md|Plain text (*.txt)|*.txt";

// Raises AppError "Cannot create file %s" when the file cannot be written.
void exportNote(const QTextDocument &doc, const QString &path);
