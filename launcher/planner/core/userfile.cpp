/*
 * Reads and edits the ini-style user file while keeping its bytes. fromBytes splits the file into
 * lines, each stored as its raw text and raw line ending, in single bytes or in UTF-16 as chosen
 * by the byte-order mark. value() and setValue() go through locate(), which decodes each line and
 * finds the section and key case-insensitively. toBytes joins the mark, the lines and any odd
 * trailing byte, so untouched lines are written exactly as read.
 */
#include "launcher/planner/core/userfile.h"

#include "platform/core/apperror.h"
#include "platform/core/cp1252.h"
#include "platform/core/savefile.h"

#include <QCoreApplication>
#include <QFile>

const QString UserFile::kSection = QStringLiteral("Pass");

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v')
        || c == QLatin1Char('\f');
}

QStringView trimmed(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// What one line of an ini file is: a section header "[name]" (the name runs to the last "]";
// a "[" without one makes no header), a key line "key=value", or neither.
struct Parsed {
    enum Kind { Other, Header, Key } kind = Other;
    QStringView name;
    QStringView value;
};

Parsed parse(QStringView line)
{
    const QStringView t = trimmed(line);
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        if (close < 0)
            return {};
        // The name runs to the last ], so [a]b] names a]b. A key line splits at its first =, so
        // the value may hold more = signs.
        return {Parsed::Header, trimmed(t.sliced(1, close - 1)), {}};
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    return {Parsed::Key, trimmed(t.first(eq)), trimmed(t.sliced(eq + 1))};
}

// A value written in a pair of double or of single quotes is read without them.
QString unquoted(QStringView v)
{
    // Quotes are dropped only when both ends carry the same kind: "x" gives x, while "x' and a
    // lone quote stay as written.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
        && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v.toString();
}

bool same(QStringView a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

QString UserFile::fileName(const QString &folder)
{
    return folder + QStringLiteral("Tarn077.usr");
}

UserFile UserFile::load(const QString &path)
{
    QFile file(path);
    // A missing file reads as an empty one, so the first registration creates it. A file that
    // exists but will not open throws.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    return fromBytes(file.readAll());
}

UserFile UserFile::fromBytes(const QByteArray &bytes)
{
    UserFile f;
    if (bytes.startsWith("\xFF\xFE"))
        f.encoding_ = Encoding::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        f.encoding_ = Encoding::Utf16BE;
    const int unit = f.unitSize();
    f.bom_ = bytes.first(unit == 2 ? 2 : 0);
    QByteArrayView body = QByteArrayView(bytes).sliced(f.bom_.size());
    // In UTF-16 an odd last byte cannot form a unit, so it is kept in tail_ and written back after
    // the lines.
    if (body.size() % unit) {
        f.tail_ = body.last(1).toByteArray();
        body.chop(1);
    }
    const auto at = [&](qsizetype i) { return f.unitAt(body, i); };
    // Lines end at CR LF, LF or a lone CR, as in the files Windows reads.
    const qsizetype units = body.size() / unit;
    qsizetype start = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t c = at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        // A CR directly followed by LF ends the line as one two-unit ending. For a\r\nb\rc, a ends
        // in CR LF, b ends in CR and c has no ending.
        const qsizetype endUnits = (c == u'\r' && i + 1 < units && at(i + 1) == u'\n') ? 2 : 1;
        f.lines_.append({body.sliced(start * unit, (i - start) * unit).toByteArray(),
                         body.sliced(i * unit, endUnits * unit).toByteArray()});
        i += endUnits - 1;
        start = i + 1;
    }
    if (start < units)
        f.lines_.append({body.sliced(start * unit).toByteArray(), {}});
    return f;
}

int UserFile::unitSize() const
{
    return encoding_ == Encoding::Bytes ? 1 : 2;
}

char16_t UserFile::unitAt(QByteArrayView text, qsizetype i) const
{
    if (encoding_ == Encoding::Bytes)
        return static_cast<unsigned char>(text[i]);
    const auto a = static_cast<unsigned char>(text[2 * i]);
    const auto b = static_cast<unsigned char>(text[2 * i + 1]);
    return encoding_ == Encoding::Utf16LE ? char16_t(a | b << 8) : char16_t(a << 8 | b);
}

QString UserFile::decode(QByteArrayView text) const
{
    // Windows reads a UTF-8 byte-order mark as text of the first line.
    if (encoding_ == Encoding::Bytes)
        return decodeFileText(text, true);
    QString s(text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = QChar(unitAt(text, i));
    return s;
}

QByteArray UserFile::encode(const QString &text) const
{
    if (encoding_ == Encoding::Bytes)
        return text.toUtf8();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8);
        const char lo = char(c.unicode() & 0xFF);
        if (encoding_ == Encoding::Utf16LE)
            out.append(lo).append(hi);
        else
            out.append(hi).append(lo);
    }
    return out;
}

UserFile::Place UserFile::locate(const QString &section, const QString &key) const
{
    Place p;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString line = decode(lines_[i].text);
        const Parsed parsed = parse(line);
        // Until the header is found, lines are only scanned for it. end starts at the header, so a
        // section with no keys gets new keys right after it.
        if (p.header < 0) {
            if (parsed.kind == Parsed::Header && same(parsed.name, section))
                p.header = p.end = i;
            continue;
        }
        // Only the first section of a name counts.
        if (parsed.kind == Parsed::Header)
            break;
        // end tracks the last non-blank line of the section and is then moved one past it. With
        // [Pass], a=1, a blank line and [X], a new key goes at index 2, before the blank line.
        if (!trimmed(line).isEmpty())
            p.end = i;
        // The first matching key of the section wins.
        if (p.key < 0 && parsed.kind == Parsed::Key && same(parsed.name, key)) {
            p.key = i;
            p.value = unquoted(parsed.value);
        }
    }
    if (p.end >= 0)
        ++p.end;
    return p;
}

std::optional<QString> UserFile::value(const QString &section, const QString &key) const
{
    const Place p = locate(section, key);
    if (p.key < 0)
        return std::nullopt;
    return p.value;
}

QByteArray UserFile::nameOf(const QByteArray &keyLine) const
{
    // The key as the line spells it, without the blanks around it. "=" and the blanks are
    // single units in every encoding read here, never part of another character.
    const int unit = unitSize();
    const qsizetype units = keyLine.size() / unit;
    qsizetype e = 0;
    while (e < units && unitAt(keyLine, e) != u'=')
        ++e;
    qsizetype b = 0;
    while (b < e && isBlank(QChar(unitAt(keyLine, b))))
        ++b;
    while (e > b && isBlank(QChar(unitAt(keyLine, e - 1))))
        --e;
    // For the line " Bob = x" this yields Bob: the key keeps its case, and the blanks and
    // everything from = on are dropped.
    return keyLine.mid(b * unit, (e - b) * unit);
}

QByteArray UserFile::lineEnd() const
{
    // New lines end as the file's lines do; a new file's in CR LF.
    for (const Line &l : lines_)
        if (!l.end.isEmpty())
            return l.end;
    return encode(QStringLiteral("\r\n"));
}

void UserFile::insert(qsizetype at, const QString &text)
{
    const QByteArray end = lineEnd();
    // A last line read without an ending gets one first, so the new line does not run on from it.
    if (at > 0 && lines_[at - 1].end.isEmpty())
        lines_[at - 1].end = end;
    lines_.insert(at, {encode(text), end});
}

void UserFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const Place p = locate(section, key);
    if (p.key >= 0) {
        // The key keeps its spelling from the file. The value is replaced and written with no
        // quotes and no blanks around =.
        lines_[p.key].text = nameOf(lines_[p.key].text) + encode(QLatin1Char('=') + value);
        return;
    }
    if (p.header >= 0) {
        insert(p.end, key + QLatin1Char('=') + value);
        return;
    }
    // With no such section, a header and the key are appended at the end of the file.
    insert(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'));
    insert(lines_.size(), key + QLatin1Char('=') + value);
}

QByteArray UserFile::toBytes() const
{
    QByteArray out = bom_;
    for (const Line &l : lines_)
        out += l.text + l.end;
    return out + tail_;
}

void UserFile::save(const QString &path) const
{
    try {
        // Only the owner may read or write the saved file. Any AppError from the save is replaced
        // by one that names the path.
        saveFileWhole(path, toBytes(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const AppError &) {
        throw AppError(QCoreApplication::translate("AppError", "Unable to write to %1").arg(path));
    }
}
