#pragma once
// One line of a day file: "<day key>#<column>#<row, two digits>#<text>", with an optional
// "#" at the end marking the entry done. The key is the text up to and including the
// third "#"; lines are kept as the bytes read, so an unchanged line is written back as
// it was.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace entryline {
// Lines held as views into bytes that someone else keeps.
using LineViews = QList<QByteArrayView>;

// "1502478336#2#03#"
QByteArray key(const QByteArray &dayKeyText, int column, int row);
// Length of a line's key; the whole line when it has fewer than three "#".
qsizetype keyLength(QByteArrayView line);
inline QByteArrayView keyOf(QByteArrayView line)
{
    return line.first(keyLength(line));
}
// The text after the key, without a done mark; empty for a line without a key.
QString entryText(QByteArrayView line);
bool isDone(QByteArrayView line);
// The line for a key and a typed text (UTF-8; line breaks become blanks).
QByteArray make(QByteArrayView key, const QString &text);

// The one ordering of lines and keys: bytes compared with ASCII letters folded, ties
// broken by the raw bytes so the order is total.
int compareFolded(QByteArrayView a, QByteArrayView b);
bool less(QByteArrayView a, QByteArrayView b);

// Splits file bytes into lines at CR LF, LF or CR; empty lines are dropped unless kept.
QList<QByteArray> split(QByteArrayView bytes, bool keepEmpty = false);
// split() as views into the bytes, empty lines dropped; `exact` tells whether join()
// gives the bytes back (every line ended in CR LF, none was empty).
LineViews splitViews(QByteArrayView bytes, bool *exact = nullptr);
// The lines, each followed by CR LF.
QByteArray join(const QList<QByteArray> &lines);
QByteArray join(const LineViews &lines);
}  // namespace entryline
