/*
 * Draws the launcher's small pictures with QPainter onto fixed-size pixmaps from blankPixmap, and
 * makes a greyed copy of any pixmap for a disabled look.
 */
#include "launcher/shell/pictures.h"

#include "platform/core/dialpoint.h"
#include "platform/core/pixmaps.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pictures {

QPixmap clockFace()
{
    QPixmap face = blankPixmap(64, 51, QColor(0, 0, 128));
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(32, 25.5);
    p.setPen(QPen(QColor(0, 128, 128), 2));
    p.setBrush(QColor(0, 0, 96));
    p.drawEllipse(c, 25, 24);
    // Twelve ticks, one every π/6 (30°); ticks 0, 3, 6 and 9 are white, 2 px wide, and run from
    // radius 18 to 23, while the others are thin and run from 21 to 23.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double inner = i % 3 == 0 ? 18 : 21;
        p.setPen(QPen(i % 3 == 0 ? Qt::white : QColor(0, 192, 192), i % 3 == 0 ? 2 : 1));
        p.drawLine(dialPoint(c, a, inner), dialPoint(c, a, 23));
    }
    return face;
}

QPixmap alarmBell()
{
    QPixmap pic = blankPixmap(16, 16);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bell;
    bell.moveTo(3, 12);
    bell.cubicTo(4, 10, 4, 3, 8, 3);
    bell.cubicTo(12, 3, 12, 10, 13, 12);
    bell.closeSubpath();
    p.setPen(QPen(QColor(128, 64, 0), 1));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(bell);
    p.drawEllipse(QPointF(8, 13.5), 1.5, 1.5);
    p.drawLine(QPointF(8, 1), QPointF(8, 3));
    return pic;
}

QPixmap mainScreen()
{
    QPixmap pic = blankPixmap(20, 14);
    QPainter p(&pic);
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(0, 0, 19, 11);
    p.fillRect(1, 1, 18, 2, QColor(0, 0, 128));
    // A 4 × 3 grid of yellow 3 × 1 bars at x = 2, 6, 10, 14 and y = 4, 6, 8, inside the title band
    // and the outline.
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row)
            p.fillRect(2 + col * 4, 4 + row * 2, 3, 1, QColor(255, 255, 0));
    // Two lines below the 12-pixel-high outline draw a stand for the screen.
    p.drawLine(8, 12, 11, 12);
    p.drawLine(6, 13, 13, 13);
    return pic;
}

QPixmap plannerCalendar()
{
    QPixmap pic = blankPixmap(16, 16);
    QPainter p(&pic);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(192, 0, 0));
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row)
            p.fillRect(3 + col * 3, 7 + row * 2, 2, 1, Qt::black);
    return pic;
}

QPixmap disabledLook(const QPixmap &source)
{
    QImage img = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Grey runs from 128 for black up to 128 + 255/3 = 213 for white, so every pixel comes
            // out mid to light grey; alpha is kept.
            const int g = 128 + qGray(line[x]) / 3;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(img);
}

}  // namespace pictures
