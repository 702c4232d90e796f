#pragma once
// Writes a whole file through a temporary file renamed over the target, so a failure
// or a crash never leaves a half-written file. Raises AppError on failure.
#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QList>
#include <QString>

// Throws AppError::cannotCreate(path) when the file cannot be written; the old file is
// then kept byte for byte. Every write and the file's sync are checked, the rename is
// synced through the folder. The content is written into an unnamed file, named
// ".NAME.qssave-PID" only once whole and then renamed over the target: a save killed
// half-way leaves nothing, or at most (killed between naming and renaming, or on a file
// system without unnamed files) that one hidden file, which the next save of the target
// removes. Permissions, when given, are the new file's mode (else the old file's mode
// is kept). A link in path's place is written through only where it and the file it
// names belong to this user; another user's link is refused, and nothing changes.
void saveFileWhole(const QString &path, const QByteArray &bytes,
                   QFileDevice::Permissions permissions = {});
// The same for a file whose bytes are these pieces, one after the other, so that large
// contents held in parts need not be copied into one.
void saveFileWhole(const QString &path, const QList<QByteArrayView> &pieces,
                   QFileDevice::Permissions permissions = {});

// Files saved together, each as saveFileWhole saves it with the mode it had (or the
// usual one): every file is written first, then the file systems they are on are synced
// once, then each takes its name in the order given and each folder is synced once. A
// file that cannot be written, or a failed sync, leaves every file as it was; a rename
// that fails leaves the files before it saved and the rest as they were. Throws
// AppError::cannotCreate(path) of the file that failed. Each path at most once.
struct WholeFile {
    QString path;
    QByteArray bytes;
};
void saveFilesWhole(const QList<WholeFile> &files);
