#pragma once
// Writes a text document as Rich Text Format: text, font, size, colour, bold, italic,
// underline, strike-through, raised and lowered text, and paragraph alignment.
// Characters outside ASCII are written as \uN with a Windows-1252 or "?" fallback.
#include <QByteArray>

class QTextDocument;

QByteArray writeRtf(const QTextDocument &doc);
