#pragma once
// An empty picture to draw a button face or icon on.
#include <QColor>
#include <QPixmap>

QPixmap blankPixmap(int width, int height, const QColor &fill = Qt::transparent);
