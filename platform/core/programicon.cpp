#include "platform/core/programicon.h"

#include <QPixmap>
#include <QResource>

QIcon programIcon(const QString &id)
{
    // The sizes a window shows in its frame and task switcher; the desktop's menus take
    // the larger ones from the installed icon theme. Every size given here is converted
    // for the window system when the first window maps, which start-up pays for.
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QResource kept(QStringLiteral(":/icons/%1/%2.rgba").arg(size).arg(id));
        if (kept.compressionAlgorithm() != QResource::NoCompression)
            continue;  // the resource file keeps them as they are
        const QImage image = iconPixels(kept.data(), kept.size(), size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QImage iconPixels(const uchar *data, qint64 bytes, int size)
{
    if (!data || size <= 0 || bytes != qint64(size) * size * 4)
        return {};
    return QImage(data, size, size, QImage::Format_RGBA8888);
}
