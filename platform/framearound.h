#pragma once
// A one-pixel black frame just outside a control, that lets clicks through to what lies
// under it. Made before the control, the control lies over it; made after, it shows over
// the control's edge.
class QRect;
class QWidget;

void frameAround(QWidget *parent, const QRect &control);
