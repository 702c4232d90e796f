/*
 * Reads BMP pictures for button faces and clears their background. loadBitmap reads the whole
 * file, rejects it unless it starts with the BM signature, and decodes it from memory through
 * readBuiltInImage.
 */
#include "platform/core/bitmap.h"

#include "platform/core/apperror.h"
#include "platform/core/builtinimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

QImage loadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    // Only BMP counts, whatever the file's name says, as for the program's own pictures.
    const QByteArray bytes = file.readAll();
    // A read that fails part way counts as a file that cannot be opened.
    if (file.error() != QFileDevice::NoError)
        throw AppError::cannotOpen(path);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = bytes.startsWith("BM") ? readBuiltInImage(&buffer, "bmp") : QImage();
    if (image.isNull())
        throw AppError(QCoreApplication::translate("AppError", "Bitmap image is not valid"));
    return image;
}

QImage withTransparentBackground(const QImage &bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    // ARGB32 gives each pixel an alpha to clear and lets each scan line be walked as QRgb values.
    QImage out = bitmap.convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel is the key: with a white one, every white pixel becomes fully
    // transparent.
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return out;
}
