/*
 * A pixmap of the given size, filled all over with fill.
 */
#include "platform/core/pixmaps.h"

QPixmap blankPixmap(int width, int height, const QColor &fill)
{
    QPixmap p(width, height);
    p.fill(fill);
    return p;
}
