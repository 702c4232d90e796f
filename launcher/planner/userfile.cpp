/*
 * Reads the user file into raw byte lines, finds a name's value by walking those lines with a flag
 * for being inside a section "Pass", and sets a value by replacing one line or inserting a new
 * one. The lines are decoded again at each look-up and are never changed except by setValue. save
 * joins them back and writes them for the owner alone.
 */
#include "launcher/planner/userfile.h"

#include "launcher/planner/entryline.h"
#include "platform/apperror.h"
#include "platform/cp1252.h"
#include "platform/savefile.h"

#include <QCoreApplication>
#include <QFile>

namespace {
const QString kSection = QStringLiteral("Pass");

QString trimmed(const QString &s)
{
    // Blanks are spaces and tabs, as in the files people edit by hand.
    qsizetype b = 0;
    qsizetype e = s.size();
    // Only spaces and tabs count as blanks, so any other whitespace stays part of the text.
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t')))
        --e;
    return s.mid(b, e - b);
}

// The name of a section header line "[name]", or nullopt.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = trimmed(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // With no ']' the rest of the line is taken: "[ Pass" and "[ Pass ] x" both give "Pass".
    return trimmed(close < 0 ? t.mid(1) : t.mid(1, close - 1));
}

bool isPassSection(const QString &line)
{
    const std::optional<QString> s = sectionOf(line);
    return s && s->compare(kSection, Qt::CaseInsensitive) == 0;
}
}  // namespace

QString UserFile::fileName(const QString &folder)
{
    // Nothing is put between the two parts, so folder must already end with a separator.
    return folder + QStringLiteral("Tarn077.usr");
}

UserFile UserFile::load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    return fromBytes(file.readAll());
}

UserFile UserFile::fromBytes(const QByteArray &bytes)
{
    UserFile f;
    f.lines_ = entryline::split(bytes, true);
    return f;
}

UserFile::Found UserFile::find(const QString &name) const
{
    bool inPass = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString line = decodeFileText(lines_[i]);
        if (sectionOf(line)) {
            // Every header sets the flag anew, so any other section ends the search region and a
            // later second "Pass" is searched too.
            inPass = isPassSection(line);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inPass || eq < 0 || trimmed(line).startsWith(QLatin1Char(';')))
            continue;
        if (trimmed(line.left(eq)).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QString value = trimmed(line.mid(eq + 1));
        // Example: ' Bob = "a b" ' gives the name Bob and the value a b; a lone '"' stays as it
        // is, since a pair needs two characters.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return {i, value};
    }
    return {};
}

std::optional<QString> UserFile::value(const QString &name) const
{
    const Found f = find(name);
    if (f.line < 0)
        return std::nullopt;
    return f.value;
}

qsizetype UserFile::endOfFirstSection() const
{
    qsizetype i = 0;
    while (i < lines_.size() && !isPassSection(decodeFileText(lines_[i])))
        ++i;
    if (i == lines_.size())
        return -1;
    // end starts just after the header and moves past each non-blank line up to the next header.
    // With [Pass] at 0, "a=1" at 1, a blank at 2 and [X] at 3, the result is 2, so the blank stays
    // below the added value.
    qsizetype end = ++i;
    for (; i < lines_.size() && !sectionOf(decodeFileText(lines_[i])); ++i)
        if (!trimmed(decodeFileText(lines_[i])).isEmpty())
            end = i + 1;
    return end;
}

void UserFile::setValue(const QString &name, const QString &value)
{
    // The line is rebuilt as name=value, with no blanks or quotes, and encoded as UTF-8.
    const QByteArray line = (name + QLatin1Char('=') + value).toUtf8();
    const Found f = find(name);
    if (f.line >= 0) {
        lines_[f.line] = line;
        return;
    }
    qsizetype at = endOfFirstSection();
    if (at < 0) {
        // The header is appended first, so inserting at lines_.size() puts the new line just below
        // it.
        lines_.append('[' + kSection.toLatin1() + ']');
        at = lines_.size();
    }
    lines_.insert(at, line);
}

QByteArray UserFile::toBytes() const
{
    return entryline::join(lines_);
}

void UserFile::save(const QString &path) const
{
    try {
        saveFileWhole(path, toBytes(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const AppError &) {
        // Any AppError from the save is replaced by one that names the path.
        throw AppError(QCoreApplication::translate("AppError", "Unable to write to %1").arg(path));
    }
}
