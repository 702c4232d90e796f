#pragma once
// A program's icon, the same pictures the desktop shows for it, built into the program:
// every size under ":/icons/<size>/<id>.rgba" (the program's resource file lists them),
// kept as plain pixels rendered from the PNGs (scripts/render-icons.sh). Decoding PNGs
// instead cost the start of a program whose window shows it at once: the image reader
// looks through every image format plugin before it reads one.
#include <QIcon>
#include <QImage>

QIcon programIcon(const QString &id);

// One size as kept: `size` rows of `size` 8-bit RGBA pixels; a null image when `bytes`
// holds another number of them. The image uses the bytes as they are.
QImage iconPixels(const uchar *data, qint64 bytes, int size);
