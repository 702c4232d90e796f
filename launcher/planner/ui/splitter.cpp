/*
 * Turns a plain widget into a drag bar. setViews must be called before a drag can move anything. A
 * press records where the mouse sits inside the bar, each move shifts the bar and both views by
 * the distance from that point, and a release restores the button colour.
 */
#include "launcher/planner/ui/splitter.h"

#include <QMouseEvent>

TSplitter::TSplitter(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    setAutoFillBackground(true);
    setFace(QPalette::Button);
}

void TSplitter::setViews(QWidget *left, QWidget *right)
{
    left_ = left;
    right_ = right;
}

void TSplitter::setFace(QPalette::ColorRole role)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QPalette().color(role));
    setPalette(p);
}

void TSplitter::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // pressX_ is in the bar's own coordinates. Because the bar moves with the mouse, a press at 3
    // followed by a move reported at 8 gives a dx of 5 and puts the mouse back at 3.
    pressX_ = e->position().toPoint().x();
    setFace(QPalette::Highlight);
}

void TSplitter::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_ || !left_ || !right_)
        return;
    // No minimum width; a view never gets a negative one.
    int dx = e->position().toPoint().x() - pressX_;
    // With a left view 100 wide and a right view 50 wide, a dx of 70 is bounded to 50, and the
    // right view ends up 0 wide.
    dx = qBound(-left_->width(), dx, right_->width());
    if (dx == 0)
        return;
    left_->resize(left_->width() + dx, left_->height());
    right_->setGeometry(right_->x() + dx, right_->y(), right_->width() - dx, right_->height());
    move(x() + dx, y());
}

void TSplitter::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    setFace(QPalette::Button);
}
