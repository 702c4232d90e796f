#pragma once
// Points on a clock's dial, by their angle clockwise from twelve o'clock (radians).
#include <QPointF>

struct Turn {
    double sin;
    double cos;
};

// The sine and cosine of an angle, good to about 1e-15 for the few turns a dial needs.
// The maths library's own bring their tables into memory (several 64 KB pieces of the
// library file), which the box, drawing a few hands a second, need not hold all day.
Turn turnOf(double angle);

// The point `length` away from `centre` at `angle`, on a screen whose y grows downwards.
QPointF dialPoint(QPointF centre, double angle, double length);
