/*
 * Builds configuration paths from Windows-style literals, matching each part to an existing entry
 * where letter case counts; programFileName drops the .exe ending outside Windows.
 */
#include "platform/core/configpath.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The exact name wins; otherwise the first listed entry equal but for case, hidden ones included;
// with none, the part as written.
QString matchPart(const QString &dir, const QString &part)
{
    if (QFileInfo::exists(dir + QLatin1Char('/') + part))
        return part;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);
    for (const QString &e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0)
            return e;
    return part;
}
}  // namespace

QString joinConfigPath(const QString &folder, const QString &literal)
{
    QString path = QDir::fromNativeSeparators(folder);
    // Trailing slashes go, but a lone "/" stays, so the root is not emptied.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    QString rel = literal;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
#ifdef Q_OS_WIN
        const QString part = raw;
#else
        // An empty folder is searched from the root, and the result then starts with a slash: ""
        // with "\A" gives "/A".
        const QString part = matchPart(path.isEmpty() ? QStringLiteral("/") : path, raw);
#endif
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += part;
    }
    return QDir::toNativeSeparators(path);
}

QString programFileName(const QString &windowsName)
{
#ifdef Q_OS_WIN
    return windowsName;
#else
    QString name = windowsName;
    // The ending is matched without regard to case, so "Tool.EXE" also gives "Tool".
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
#endif
}
