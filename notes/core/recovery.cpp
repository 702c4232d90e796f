#include "notes/core/recovery.h"

#include "platform/core/apperror.h"
#include "platform/core/privatefolder.h"
#include "platform/core/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// The index names the notes' files in order, one "FILE<TAB>NOTE'S FILE NAME" a line, and
// is written last: a note file it does not name is a leftover.
const QString kIndex = QStringLiteral("notes.idx");
constexpr auto kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void removeAllBut(const QDir &dir, const QStringList &keepNames)
{
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (!keepNames.contains(name))
            QFile::remove(dir.filePath(name));
}
}  // namespace

namespace recovery {
QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/recovery");
}

void keep(const QList<Note> &notes)
{
    if (notes.isEmpty())
        return clear();
    // The notes are the user's alone: kept only in a folder nobody else can enter.
    if (!PrivateFolder::made(folder()).isOpen())
        throw AppError::cannotCreate(folder());
    const QDir dir(folder());
    // Names not in the present index, so that it stays whole until the new one replaces it.
    const QByteArray old = readAll(dir.filePath(kIndex));
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    QByteArray index;
    QStringList names{kIndex};
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QString name = QStringLiteral("note-%1-%2.rtf").arg(stamp).arg(i + 1);
        saveFileWhole(dir.filePath(name), notes[i].rtf, kPrivate);
        index += name.toUtf8() + '\t' + notes[i].fileName.toUtf8() + '\n';
        names << name;
    }
    saveFileWhole(dir.filePath(kIndex), index, kPrivate);
    removeAllBut(dir, names);
}

QList<Note> kept()
{
    const QDir dir(folder());
    QList<Note> notes;
    for (const QByteArray &line : readAll(dir.filePath(kIndex)).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        const QString name = QString::fromUtf8(line.left(tab));
        if (name.contains(QLatin1Char('/')) || !QFile::exists(dir.filePath(name)))
            continue;
        notes.append({QString::fromUtf8(line.mid(tab + 1)), readAll(dir.filePath(name))});
    }
    return notes;
}

void clear()
{
    const QDir dir(folder());
    if (dir.exists())
        removeAllBut(dir, {});
}
}  // namespace recovery
