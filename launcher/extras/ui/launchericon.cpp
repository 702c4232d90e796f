#include "launcher/extras/ui/launchericon.h"

#include "platform/core/pixmaps.h"

#include <QPainter>
#include <QPolygon>

QPixmap launcherIcon()
{
    QPixmap icon = blankPixmap(32, 32);
    QPainter p(&icon);

    // Four columns of gadgets under a caption bar, like the main screen in small.
    p.fillRect(0, 0, 32, 4, QColor(0, 0, 128));
    const QColor bars[] = {Qt::red,  QColor(0, 128, 128), Qt::yellow,  Qt::green,
                           Qt::blue, QColor(255, 128, 0), Qt::magenta, Qt::cyan};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 5; ++row) {
            p.fillRect(column * 8, 6 + row * 5, 7, 4, bars[(column * 5 + row) % 8]);
            p.setPen(Qt::black);
            p.drawRect(column * 8, 6 + row * 5, 6, 3);
        }

    // The pointer, its tip on a gadget of the third column.
    const QPolygon arrow({QPoint(18, 15), QPoint(18, 30), QPoint(22, 26), QPoint(25, 31),
                          QPoint(27, 30), QPoint(24, 25), QPoint(29, 25)});
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.drawPolygon(arrow);
    return icon;
}
