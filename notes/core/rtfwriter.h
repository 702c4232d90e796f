#pragma once
// Writes a text document as Rich Text Format: the text with its character formats
// (font, size, colours, bold, italic, underline and strike kinds, raised, lowered and
// hidden text), paragraph formats (alignment, indents, spacing, tab stops), lists,
// tables, hyperlinks, footnotes and pictures. Characters outside ASCII are written
// as \uN with a Windows-1252 fallback written as an escape, "\'3f" where it has none.
#include <QByteArray>

class QTextDocument;

QByteArray writeRtf(const QTextDocument &doc);
