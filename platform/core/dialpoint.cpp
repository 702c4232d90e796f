#include "platform/core/dialpoint.h"

namespace {
constexpr double quarterTurn = 1.57079632679489661923;

// Their series for |x| <= pi/4, to the terms in x^17: what is left out is below 1e-17.
Turn nearZero(double x)
{
    Turn t{0, 0};
    double term = 1;  // x^n / n!, with the sign the series gives it
    for (int n = 0; n < 18; ++n) {
        (n % 2 ? t.sin : t.cos) += term;
        term *= (n % 2 ? -x : x) / (n + 1);
    }
    return t;
}
}  // namespace

Turn turnOf(double angle)
{
    // The nearest whole number of quarter turns, and what is left over.
    const double quarters = angle / quarterTurn;
    const long q = static_cast<long>(quarters + (quarters < 0 ? -0.5 : 0.5));
    const Turn t = nearZero(angle - static_cast<double>(q) * quarterTurn);
    switch (((q % 4) + 4) % 4) {
    case 0: return t;
    case 1: return {t.cos, -t.sin};
    case 2: return {-t.sin, -t.cos};
    default: return {-t.cos, t.sin};
    }
}

QPointF dialPoint(QPointF centre, double angle, double length)
{
    const Turn t = turnOf(angle);
    return centre + QPointF(length * t.sin, -length * t.cos);
}
