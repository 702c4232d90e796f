#include "platform/bitmap.h"

#include "platform/apperror.h"

#include <QFile>

QImage loadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    // Only BMP counts, whatever the file's name says, as for the program's own pictures.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError::cannotOpen(path);
    QImage image;
    if (!bytes.startsWith("BM") || !image.loadFromData(bytes, "BMP") || image.isNull())
        throw AppError(QStringLiteral("Bitmap image is not valid"));
    return image;
}
