#pragma once
// One-pixel black frames just outside controls, that let clicks through to what lies
// under them. Made before a control, the control lies over them; made after, they show
// over the control's edge.
#include <QList>
#include <QRect>

class QWidget;

void frameAround(QWidget *parent, const QRect &control);
// Many frames drawn by one widget: a menu's worth of controls costs one widget, not one
// each.
void framesAround(QWidget *parent, const QList<QRect> &controls);
