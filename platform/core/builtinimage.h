#pragma once
// Reads a picture in a format Qt reads itself (BMP, PNG) without asking the image format
// plugins: asking them loads every plugin library, which the launcher's start need not pay.
#include <QImage>

class QIODevice;

// A null image when the device holds no picture of that format.
QImage readBuiltInImage(QIODevice *device, const char *format);
