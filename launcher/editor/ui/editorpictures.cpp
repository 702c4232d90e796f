/*
 * Paints the editor's button glyphs with QPainter onto blank pixmaps 16 or 19 pixels square, one
 * function per picture. Each call paints and returns a new pixmap and keeps no state between
 * calls.
 */
#include "launcher/editor/ui/editorpictures.h"

#include "platform/core/pixmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace editorpictures {

QPixmap floppyDisk()
{
    QPixmap pic = blankPixmap(19, 19);
    QPainter p(&pic);
    p.setPen(QColor(0, 0, 96));
    p.setBrush(QColor(0, 64, 200));
    p.drawRect(1, 1, 16, 16);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 10, 7);  // label
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(5, 11, 8, 6);  // shutter
    // The dark bar on the shutter uses fillRect, so it gets no pen outline.
    p.fillRect(10, 12, 2, 4, QColor(0, 0, 96));
    return pic;
}

QPixmap palette()
{
    QPixmap pic = blankPixmap(16, 16);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(96, 64, 0));
    p.setBrush(QColor(224, 192, 128));
    p.drawEllipse(QRectF(0.5, 2.5, 15, 11));
    const QColor dabs[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    const QPointF places[] = {{4, 5.5}, {8, 4.5}, {11.5, 6.5}, {10, 10}};
    // The dabs have no outline; each one is a circle of radius 1.6 centred on its point in places.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(places[i], 1.6, 1.6);
    }
    return pic;
}

QPixmap folder()
{
    QPixmap pic = blankPixmap(16, 16);
    QPainter p(&pic);
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 255, 128));
    p.drawRect(1, 4, 12, 9);  // back
    p.drawRect(1, 3, 5, 1);   // tab
    // The front flap is a slanted four-sided shape from the bottom left up to row 7 and back. It
    // is filled a deeper yellow over the back.
    QPainterPath front;
    front.moveTo(1, 13);
    front.lineTo(4, 7);
    front.lineTo(15, 7);
    front.lineTo(13, 13);
    front.closeSubpath();
    p.setBrush(QColor(255, 220, 0));
    p.drawPath(front);
    return pic;
}

QPixmap fontLetters()
{
    QPixmap pic = blankPixmap(16, 16);
    QPainter p(&pic);
    const struct {
        QColor colour;
        int size;
        bool italic;
        QPoint at;
    } letters[] = {{Qt::red, 12, false, {0, 12}},
                   {Qt::blue, 9, true, {6, 14}},
                   {QColor(0, 128, 0), 7, false, {10, 8}}};
    // Each letter gets its own bold Serif font sized in pixels, so it keeps its size on any
    // screen. The point passed to drawText is where the baseline starts.
    for (const auto &l : letters) {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(l.size);
        f.setItalic(l.italic);
        f.setBold(true);
        p.setFont(f);
        p.setPen(l.colour);
        p.drawText(l.at, QStringLiteral("F"));
    }
    return pic;
}

}  // namespace editorpictures
