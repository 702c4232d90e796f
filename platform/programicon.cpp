/*
 * Builds an icon from resource PNGs, one per listed size, such as ":/icons/32/x.png" for id "x".
 * Sizes without a file are skipped, and if none exists the icon is null.
 */
#include "platform/programicon.h"

#include <QFile>

QIcon programIcon(const QString &id)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(id);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}
