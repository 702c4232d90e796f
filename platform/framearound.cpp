/*
 * Draws a plain one-pixel black box, owned by the parent, that encloses a control's rectangle.
 */
#include "platform/framearound.h"

#include <QFrame>

void frameAround(QWidget *parent, const QRect &control)
{
    auto *shape = new QFrame(parent);
    // The frame is one pixel larger on every side: a control at (10,10) sized 100×20 gets a frame
    // at (9,9) sized 102×22.
    shape->setGeometry(control.adjusted(-1, -1, 1, 1));
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    QPalette pal = shape->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    shape->setPalette(pal);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
}
