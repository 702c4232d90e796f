/*
 * Splits day-file bytes into lines, builds and reads entry lines made of key text, column, row and
 * entry text separated by "#", orders lines with a comparison that ignores ASCII letter case, and
 * joins lines back with CR LF. Splitting reports whether joining would give the same bytes again,
 * which DayText keeps as exact. split copies each line, while splitViews only points into the
 * given bytes, which must outlive the views.
 */
#include "launcher/planner/core/entryline.h"

#include "platform/core/cp1252.h"

#include <QSysInfo>
#include <QtAlgorithms>

#include <algorithm>
#include <cstring>

namespace entryline {
namespace {
inline unsigned char fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Only ASCII letters fold; bytes from 0x80 up compare as they are.
    return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
}

// Calls sink(view) for each line of bytes: lines end at CR LF, LF or CR, and empty lines
// are dropped unless kept. Returns whether every line ended in CR LF and none was empty,
// so that the lines joined again give the bytes back.
template <typename Sink>
bool forEachLine(QByteArrayView bytes, bool keepEmpty, Sink sink)
{
    bool exact = true;
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', end - p));
        const char *stop = lf ? lf : end;
        // A CR right before the LF is part of the line end; any other CR splits the line further
        // below.
        const bool crlf = lf && stop > p && stop[-1] == '\r';
        const char *lineEnd = crlf ? stop - 1 : stop;
        exact = exact && crlf && lineEnd > p;
        // A piece without LF may still hold lone CRs (a file with CR-only line ends).
        for (const char *begin = p; begin < lineEnd || (begin == p && lineEnd == p);) {
            const char *cr = static_cast<const char *>(std::memchr(begin, '\r', lineEnd - begin));
            const char *pieceEnd = cr ? cr : lineEnd;
            exact = exact && !cr;
            if (pieceEnd > begin || keepEmpty)
                sink(QByteArrayView(begin, pieceEnd - begin));
            if (!cr)
                break;
            begin = cr + 1;
        }
        // When no LF was found, stop is end, so p passes end and the loop ends. Bytes that end in
        // CR LF add no empty last line.
        p = stop + 1;
    }
    return exact;
}
}  // namespace

// key("1489960960", 3, 7) gives "1489960960#3#07#": the row is padded to two digits and the column
// is not.
QByteArray key(const QByteArray &dayKeyText, int column, int row)
{
    QByteArray k;
    k.reserve(dayKeyText.size() + 8);
    k += dayKeyText;
    k += '#';
    k += QByteArray::number(column);
    k += '#';
    if (row < 10)
        k += '0';
    k += QByteArray::number(row);
    k += '#';
    return k;
}

// Returns the position just past the third "#", or the whole size when the line has fewer than
// three.
qsizetype keyLength(QByteArrayView line)
{
    int hashes = 0;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == '#' && ++hashes == 3)
            return i + 1;
    return line.size();
}

QString entryText(QByteArrayView line)
{
    const qsizetype k = keyLength(line);
    // With nothing after the key there is no text. A trailing "#" marks a done entry and is not
    // part of the text, so a line ending "#07#Lunch#" gives "Lunch".
    if (k == line.size())
        return {};
    QByteArrayView text = line.sliced(k);
    if (text.endsWith('#'))
        text.chop(1);
    return decodeFileText(text);
}

bool isDone(QByteArrayView line)
{
    return line.endsWith('#');
}

QByteArray make(QByteArrayView key, const QString &text)
{
    QString clean = text;
    // Line breaks become spaces so the entry stays on one line; no done mark is added.
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return key.toByteArray() + clean.toUtf8();
}

int compareFolded(QByteArrayView a, QByteArrayView b)
{
    // Equal bytes need no folding, so whole words are skipped while they match; lines of
    // one day share their first dozen bytes or more.
    const qsizetype n = std::min(a.size(), b.size());
    const char *pa = a.data();
    const char *pb = b.data();
    qsizetype i = 0;
    while (i < n) {
        // Whole eight-byte words are compared while both texts have that many bytes left.
        if (i + 8 <= n) {
            quint64 x;
            quint64 y;
            std::memcpy(&x, pa + i, 8);
            std::memcpy(&y, pb + i, 8);
            if (x == y) {
                i += 8;
                continue;
            }
            // On little-endian machines, the lowest set bit of x ^ y lies in the first differing
            // byte, so i jumps straight to it. Elsewhere, the byte loop reaches it one byte at a
            // time.
            if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
                i += qCountTrailingZeroBits(x ^ y) / 8;
        }
        // Bytes that differ only in letter case count as equal, and the scan goes on.
        if (pa[i] != pb[i]) {
            const unsigned char x = fold(pa[i]);
            const unsigned char y = fold(pb[i]);
            if (x != y)
                return x < y ? -1 : 1;
        }
        ++i;
    }
    // When the texts are equal up to the shorter length, the shorter one sorts first, so "ab"
    // comes before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool less(QByteArrayView a, QByteArrayView b)
{
    const int c = compareFolded(a, b);
    if (c != 0)
        return c < 0;
    // Texts equal but for case are ordered by their raw bytes, "A" before "a", so less is a strict
    // order and sorting is repeatable.
    return std::memcmp(a.data(), b.data(), a.size()) < 0;  // equal sizes here
}

QList<QByteArray> split(QByteArrayView bytes, bool keepEmpty)
{
    QList<QByteArray> lines;
    // Room is reserved for about one line per 32 bytes.
    lines.reserve(bytes.size() / 32 + 1);
    forEachLine(bytes, keepEmpty, [&](QByteArrayView line) { lines.append(line.toByteArray()); });
    return lines;
}

LineViews splitViews(QByteArrayView bytes, bool *exact)
{
    LineViews lines;
    lines.reserve(bytes.size() / 32 + 1);
    const bool e = forEachLine(bytes, false, [&](QByteArrayView line) { lines.append(line); });
    if (exact)
        *exact = e;
    return lines;
}

template <typename List>
QByteArray joinLines(const List &lines)
{
    qsizetype total = 0;
    for (const auto &l : lines)
        total += l.size() + 2;
    // The size is counted first so the output is allocated once. Every line, the last one
    // included, ends in CR LF.
    QByteArray out(total, Qt::Uninitialized);
    char *p = out.data();
    for (const auto &l : lines) {
        std::memcpy(p, l.data(), size_t(l.size()));
        p += l.size();
        *p++ = '\r';
        *p++ = '\n';
    }
    return out;
}

QByteArray join(const QList<QByteArray> &lines)
{
    return joinLines(lines);
}

QByteArray join(const LineViews &lines)
{
    return joinLines(lines);
}

}  // namespace entryline
