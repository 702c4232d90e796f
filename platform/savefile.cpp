#include "platform/savefile.h"

#include "platform/apperror.h"

#include <QFileInfo>
#include <QSaveFile>

void saveFileWhole(const QString &path, const QByteArray &bytes,
                   QFileDevice::Permissions permissions)
{
    saveFileWhole(path, QList<QByteArrayView>{bytes}, permissions);
}

void saveFileWhole(const QString &path, const QList<QByteArrayView> &pieces,
                   QFileDevice::Permissions permissions)
{
    // A read-only file stays read-only: renaming over it would silently defeat that.
    const QFileInfo info(path);
    // The owner's write bit decides, so that a read-only file stays so also for root.
    if (info.exists() && (!info.isFile() || !info.isWritable() || !info.permission(QFile::WriteOwner)))
        throw AppError::cannotCreate(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError::cannotCreate(path);
    if (permissions)
        file.setPermissions(permissions);
    for (const QByteArrayView piece : pieces)
        if (file.write(piece.data(), piece.size()) != piece.size())
            throw AppError::cannotCreate(path);
    if (!file.commit())
        throw AppError::cannotCreate(path);
}
