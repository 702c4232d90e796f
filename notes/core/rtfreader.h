#pragma once
// Reads Rich Text Format into a text document: the text with its character formatting
// (font, size, colour, bold, italic, underline, strike-through, raised and lowered
// text) and paragraph alignment. Everything else a word processor writes is skipped.
#include <QByteArrayView>

class QTextDocument;

// True when the bytes begin like an RTF file ("{\rtf", after white space).
bool looksLikeRtf(QByteArrayView data);

// Appends the document held in data at the end of doc. Returns false, leaving doc
// untouched, when data is not RTF at all. Damaged RTF (truncated, unbalanced,
// binary) is read as far as it makes sense; it never fails past the first bytes.
bool readRtf(QByteArrayView data, QTextDocument *doc);
