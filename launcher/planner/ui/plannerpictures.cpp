/*
 * Draws every planner picture in code instead of loading files. One helper makes an antialiased
 * pixmap of the given size and hands a painter to a drawing lambda. Smaller helpers draw arrows,
 * ruled pages, folders and check boxes, and the public functions reuse them. The two list
 * functions return pictures in a fixed order, and that position is the index the models look up;
 * tree image 2, for example, is the calendar page the window puts on its top node.
 */
#include "launcher/planner/ui/plannerpictures.h"

#include "platform/core/pixmaps.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
const QColor kYellow(255, 220, 64);
const QColor kDarkYellow(176, 140, 0);

QPixmap draw(int w, int h, const std::function<void(QPainter &)> &paint)
{
    // The painter is destroyed when this function returns, which ends painting before the caller
    // uses the pixmap.
    QPixmap pic = blankPixmap(w, h);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pic;
}

QPixmap arrow(bool left, const QColor &color)
{
    return draw(16, 16, [&](QPainter &p) {
        QPainterPath path;
        // Tip and base swap sides: a left arrow points at x 3 with its base at x 11, a right one
        // points at x 13 with its base at x 5, and both span y 2 to 14.
        const qreal tip = left ? 3 : 13;
        const qreal base = left ? 11 : 5;
        path.moveTo(tip, 8);
        path.lineTo(base, 2);
        path.lineTo(base, 14);
        path.closeSubpath();
        p.fillPath(path, color);
    });
}

void page(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(Qt::gray, 1));
    // Grey rule lines run every 2 pixels, starting 3 below the top and stopping before the bottom
    // edge, inset 2 from each side.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

QPixmap folder(bool open)
{
    return draw(16, 16, [&](QPainter &p) {
        p.setPen(kDarkYellow);
        p.setBrush(kYellow);
        // The .5 offsets put 1-pixel outlines on pixel centres, so antialiasing keeps them sharp
        // instead of smearing them over two pixels.
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.drawRect(QRectF(1.5, 2.5, 5, 2));
        // The open folder adds a lighter, slanted front flap over the lower part of the body.
        if (open) {
            QPainterPath flap;
            flap.moveTo(3.5, 7.5);
            flap.lineTo(15.5, 7.5);
            flap.lineTo(13.5, 13.5);
            flap.lineTo(1.5, 13.5);
            flap.closeSubpath();
            p.setBrush(kYellow.lighter(115));
            p.drawPath(flap);
        }
    });
}

QPixmap box(bool crossed)
{
    return draw(16, 16, [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        if (crossed) {
            // The cross uses a 2-pixel pen so it stays readable at 16 by 16.
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(5, 5), QPointF(11, 11));
            p.drawLine(QPointF(11, 5), QPointF(5, 11));
        }
    });
}
}  // namespace

namespace plannerpictures {

// The arrows stand on the window's own background: drawn in its text colour, they show
// on a light desktop and a dark one alike.
QPixmap previousMonth()
{
    return arrow(true, QGuiApplication::palette().color(QPalette::WindowText));
}

QPixmap nextMonth()
{
    return arrow(false, QGuiApplication::palette().color(QPalette::WindowText));
}

QPixmap clearDay()
{
    return draw(16, 16, [](QPainter &p) {
        QPainterPath path;
        path.moveTo(2, 6);
        path.lineTo(7, 1);
        path.lineTo(7, 4);
        path.lineTo(14, 4);
        path.lineTo(14, 8);
        path.lineTo(7, 8);
        path.lineTo(7, 11);
        path.closeSubpath();
        p.fillPath(path, QColor(0, 0, 224));
        p.fillRect(QRectF(2, 12, 12, 3), Qt::red);
    });
}

QPixmap refresh()
{
    return draw(16, 16, [](QPainter &p) {
        p.setPen(QPen(Qt::red, 2));
        // Qt arc angles are in sixteenths of a degree. Starting at the top and sweeping 270
        // degrees leaves the upper-right quarter open, and the head at the arc's top end points
        // into that gap.
        p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        QPainterPath head;
        head.moveTo(8, 0.5);
        head.lineTo(12, 3);
        head.lineTo(8, 5.5);
        head.closeSubpath();
        p.fillPath(head, Qt::red);
    });
}

QList<QIcon> treeImages()
{
    // A ruled page with a red band across its top.
    const QPixmap calendar = draw(16, 16, [](QPainter &p) {
        page(p, QRectF(2.5, 2.5, 11, 12));
        p.fillRect(QRectF(3, 3, 10.5, 3), Qt::red);
    });
    const QPixmap computer = draw(16, 16, [](QPainter &p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(2.5, 1.5, 11, 9));
        p.fillRect(QRectF(4, 3, 8, 6), QColor(0, 128, 128));
        p.drawRect(QRectF(1.5, 12.5, 13, 2));
    });
    // The order is the index used by the tree: 0 and 1 folders, 2 calendar, 3 computer.
    return {folder(false), folder(true), calendar, computer};
}

QList<QIcon> activityImages()
{
    const QPixmap windows = draw(16, 16, [](QPainter &p) {
        for (int i = 0; i < 3; ++i) {
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            // Three overlapping windows, each 2 pixels lower and further right, drawn back to
            // front so the lower-right one ends on top.
            p.drawRect(QRectF(1.5 + 2 * i, 1.5 + 2 * i, 9, 7));
            p.fillRect(QRectF(2 + 2 * i, 2 + 2 * i, 8.5, 2), QColor(0, 0, 128));
        }
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(QPointF(9, 14), QPointF(15, 14));
        p.drawLine(QPointF(13, 12), QPointF(15, 14));
    });
    const QPixmap onePage = draw(16, 16, [](QPainter &p) { page(p, QRectF(3.5, 1.5, 9, 13)); });
    const QPixmap pages = draw(16, 16, [](QPainter &p) {
        page(p, QRectF(5.5, 1.5, 9, 11));
        page(p, QRectF(3.5, 2.5, 9, 11));
        page(p, QRectF(1.5, 3.5, 9, 11));
    });
    const QPixmap phone = draw(16, 16, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawRoundedRect(QRectF(1, 2, 14, 4), 2, 2);
        p.drawRect(QRectF(4, 6, 8, 2));
        p.drawRoundedRect(QRectF(2, 8, 12, 7), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 9.5, 4, 4));
    });
    // The boxes come first because ActivityListModel::icon looks up a row's state in the same list
    // as its image, so states 0 and 1 fall on the empty and crossed box.
    return {box(false), box(true), windows, onePage, pages, phone};
}

}  // namespace plannerpictures
