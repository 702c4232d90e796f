/*
 * Reads a picture in only the named format, with format detection off.
 */
#include "platform/core/builtinimage.h"

#include <QImageReader>

QImage readBuiltInImage(QIODevice *device, const char *format)
{
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
