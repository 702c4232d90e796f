/*
 * Splits at each CR, skipping one LF right after it, and stops at the first Ctrl-Z: "a\r\nb" with
 * count 3 gives "a", "b", "".
 */
#include "platform/core/linereader.h"

QList<QByteArray> readFixedLines(QByteArrayView data, int count)
{
    QList<QByteArray> lines(count);
    qsizetype end = data.indexOf('\x1a');
    if (end < 0)
        end = data.size();
    qsizetype pos = 0;
    for (int i = 0; i < count && pos < end; ++i) {
        // The search is cut at Ctrl-Z, so no line runs past it.
        qsizetype cr = data.first(end).indexOf('\r', pos);
        if (cr < 0)
            cr = end;
        lines[i] = data.sliced(pos, cr - pos).toByteArray();
        pos = cr + 1;
        if (pos < end && data[pos] == '\n')
            ++pos;
    }
    return lines;
}
