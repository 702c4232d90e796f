#include "platform/savefile.h"

#include "platform/apperror.h"

#include <QFileInfo>
#include <QSaveFile>

void saveFileWhole(const QString &path, const QByteArray &bytes,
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
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw AppError::cannotCreate(path);
}
