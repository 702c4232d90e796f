#pragma once
// The 8-bit and double-byte code pages RTF files name with \ansicpg and \fcharset.
#include <QByteArrayView>
#include <QString>

namespace rtfcodepage {
// The Windows code page of a font charset number; defaultPage where it names none.
int fromCharset(int charset, int defaultPage);
// Decodes bytes of a code page; unknown pages are read as Windows-1252.
QString decode(int codePage, QByteArrayView bytes);
}  // namespace rtfcodepage
