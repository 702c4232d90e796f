#pragma once
// Windows-1252, the 8-bit character set of older files: decoding for reading, and the
// text codec rule of our files (UTF-8 where the bytes are valid UTF-8, else 1252).
#include <QByteArray>
#include <QString>

namespace cp1252 {
QChar toUnicode(unsigned char byte);
QString decode(QByteArrayView bytes);
// Returns the 1252 byte for a character, or -1 where it has none.
int fromUnicode(char16_t ch);
}  // namespace cp1252

// Decodes a line of one of our text files: UTF-8 where valid, else Windows-1252. A UTF-8
// byte-order mark at the start is dropped unless kept (as U+FEFF).
QString decodeFileText(QByteArrayView bytes, bool keepBom = false);
