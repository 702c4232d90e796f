#pragma once
// Reads Rich Text Format into a text document: the text with its character formatting
// (font, size, colours, bold, italic, underline and strike kinds, raised and lowered
// and hidden text), paragraph formats (alignment, indents, spacing, tab stops), lists,
// tables, hyperlinks, footnotes and pictures. Document properties, styles and the
// like are skipped; parts a note cannot show (headers, footers, pictures Qt cannot
// draw) are counted in the document's rtfformat::kDroppedProperty.
#include <QByteArrayView>

#include <functional>

class QTextDocument;

// Called now and then while a document is read with the bytes read so far and the
// total; returning false stops the reading.
using RtfProgress = std::function<bool(qint64 done, qint64 total)>;

// True when the bytes begin like an RTF file ("{\rtf", after white space).
bool looksLikeRtf(QByteArrayView data);

// Appends the document held in data at the end of doc. Returns false, leaving doc
// untouched, when data is not RTF at all. Damaged RTF (truncated, unbalanced,
// binary) is read as far as it makes sense; it never fails past the first bytes.
// When progress stops the reading, *cancelled is set and doc holds what was read.
bool readRtf(QByteArrayView data, QTextDocument *doc, const RtfProgress &progress = {},
             bool *cancelled = nullptr);
