/*
 * Holds the menu as raw byte lines, numbered from 1 by callers and from 0 inside. It decodes them
 * only for reading and comparing, and writes them back with CR LF endings.
 */
#include "launcher/common/menutable.h"

#include "platform/core/cp1252.h"

MenuTable::MenuTable() : lines_(kLines) {}

QString MenuTable::line(int k) const
{
    return decodeFileText(lines_[k - 1]);
}

void MenuTable::setLine(int k, const QString &text)
{
    // Unchanged text keeps its bytes, whatever their encoding.
    if (line(k) != text)
        lines_[k - 1] = text.toUtf8();
}

void MenuTable::setRawLines(QList<QByteArray> lines)
{
    lines.resize(kLines);
    lines_ = std::move(lines);
}

QByteArray MenuTable::toFileBytes() const
{
    qsizetype size = 0;
    for (const QByteArray &l : lines_)
        size += l.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QByteArray &l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}
