/*
 * Picks the program folder and the position file's place, and seeds a new data folder from the
 * installed sample. choose keeps the working folder when it holds a start menu; otherwise, the
 * first time, it has seed create the data folder. seed copies the sample into a temporary folder
 * beside the destination and fills in placeholders in the .ini menus. It then renames the copy
 * into place, so a failed copy leaves nothing at dest.
 */
#include "launcher/common/folderchoice.h"

#include "platform/core/apperror.h"
#include "platform/core/configpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef QS_SAMPLE_FROM_BIN
// Relative to the executable's folder; a build may define another path.
#define QS_SAMPLE_FROM_BIN "../share/quorvelstart/sample"
#endif

namespace {
QByteArray readAll(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    return in.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes, QFileDevice::Permissions perms)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        throw AppError::cannotCreate(path);
    // Owner read and write are always added, so a read-only sample file still becomes editable in
    // the copy.
    out.setPermissions(perms | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool isMenu(const QString &path)
{
    return path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
}

void copyTree(const QString &from, const QString &to, const QString &dest, const QString &bin)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Keeps the sample's subfolders: from/ConFigs/Main.ini becomes to/ConFigs/Main.ini.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            throw AppError::cannotCreate(target);
        QByteArray bytes = readAll(source);
        // Only .ini files get substitution, matched in any letter case; other files are copied
        // byte for byte.
        if (isMenu(source)) {
            bytes.replace("@PROGDIR@", QDir::toNativeSeparators(dest).toUtf8());
            bytes.replace("@BINDIR@", QDir::toNativeSeparators(bin).toUtf8());
        }
        writeAll(target, bytes, QFileInfo(source).permissions());
    }
}
}  // namespace

namespace folderchoice {

bool holdsStartMenu(const QString &folder)
{
    return QFileInfo(joinConfigPath(folder, QStringLiteral("\\ConFigs\\Main.ini"))).isFile();
}

void seed(const QString &sample, const QString &dest, const QString &binFolder)
{
    const QString parent = QFileInfo(dest).absolutePath();
    if (!QDir().mkpath(parent))
        throw AppError::cannotCreate(dest);
    // Made in dest's own parent so the final rename stays within one folder; QTemporaryDir fills
    // the XXXXXX with random characters.
    QTemporaryDir fresh(parent + QStringLiteral("/.seed-XXXXXX"));
    if (!fresh.isValid())
        throw AppError::cannotCreate(dest);
    copyTree(sample, fresh.path(), dest, binFolder);
    // The new folder is private to its owner before it appears under its final name.
    QFile::setPermissions(fresh.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!QDir().rename(fresh.path(), dest))
        throw AppError::cannotCreate(dest);
    // Auto-removal is turned off only after a successful rename; any throw before this lets the
    // destructor remove the partial copy.
    fresh.setAutoRemove(false);
}

QString choose(const Places &places)
{
    if (holdsStartMenu(places.working))
        return places.working;
    // Without a sample to lay into it, the folder is not made: the launcher says that it
    // finds no start menu and ends, leaving nothing behind.
    if (!QFileInfo::exists(places.data) && QFileInfo(places.sample).isDir())
        seed(places.sample, places.data, places.bin);
    return places.data;
}

QString positionFile(const QString &binFolder, const QString &configFolder, bool portable)
{
    const QFileInfo bin(binFolder);
    const QString folder =
        portable && bin.isDir() && bin.isWritable() ? binFolder : configFolder;
    return folder + QStringLiteral("/quorvel-prefs.ini");
}

QString positionFile()
{
    // Portable when the process started anywhere but the data folder, which is the folder choose
    // falls back to.
    const bool portable = QDir(QDir::currentPath()) != QDir(installedPlaces().data);
    return positionFile(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                        portable);
}

Places installedPlaces()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
            QDir::cleanPath(bin + QStringLiteral("/" QS_SAMPLE_FROM_BIN)), bin};
}

}  // namespace folderchoice
