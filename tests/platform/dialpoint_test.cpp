// Points on the clock's dial: the hands' own sine and cosine against the maths library's,
// in every quarter of the dial, past a whole turn and backwards.
#include "platform/core/dialpoint.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DialPoint, TurnAgreesWithTheMathsLibraryAllRoundTheDial)
{
    const double angles[] = {0,   0.16, -0.18,           M_PI / 4,        M_PI / 2, 2.5,     M_PI,
                             4.0, 5.5,  2 * M_PI - 1e-9, 2 * M_PI + 0.18, -2.5,     4 * M_PI};
    for (double a : angles) {
        const Turn t = turnOf(a);
        EXPECT_NEAR(t.sin, std::sin(a), 1e-13) << a;
        EXPECT_NEAR(t.cos, std::cos(a), 1e-13) << a;
    }
    // Every place a hand can point to: the hour hand moves in half degrees.
    for (int step = 0; step < 720; ++step) {
        const double a = step * M_PI / 360;
        EXPECT_NEAR(turnOf(a).sin, std::sin(a), 1e-13) << step;
        EXPECT_NEAR(turnOf(a).cos, std::cos(a), 1e-13) << step;
    }
}

TEST(DialPoint, TwelveIsUpThreeIsRight)
{
    const QPointF c(32, 25.5);
    const struct {
        double angle;
        QPointF expected;
    } cases[] = {{0, {32, 15.5}},
                 {M_PI / 2, {42, 25.5}},
                 {M_PI, {32, 35.5}},
                 {-M_PI / 2, {22, 25.5}}};
    for (const auto &k : cases) {
        const QPointF p = dialPoint(c, k.angle, 10);
        EXPECT_NEAR(p.x(), k.expected.x(), 1e-12) << k.angle;
        EXPECT_NEAR(p.y(), k.expected.y(), 1e-12) << k.angle;
    }
}
