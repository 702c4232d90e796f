/*
 * Paints a 32 by 32 pixmap: a yellow page outlined in black, ruled in navy, with a dark red line
 * over its corner.
 */
#include "notes/ui/noteicon.h"

#include "platform/pixmaps.h"

#include <QPainter>

QIcon noteIcon()
{
    QPixmap pixmap = blankPixmap(32, 32);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(5, 2, 21, 27);
    p.setPen(QColor(0, 0, 128));
    // Rules at 8, 12, 16, 20 and 24.
    for (int y = 8; y <= 24; y += 4)
        p.drawLine(8, y, 23, y);
    p.setPen(QColor(128, 0, 0));
    p.drawLine(22, 2, 28, 10);  // a pencil across the page's corner
    return QIcon(pixmap);
}
