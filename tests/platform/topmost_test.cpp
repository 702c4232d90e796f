/*
 * Tests that TTopMost switches a widget's stay-on-top hint on its native window. For a window
 * already shown, each switch must keep its geometry, its visibility and its other flags. A window
 * not yet shown must take the state it was given when it appears.
 */
#include "platform/ui/topmost.h"

#include "tests/support/qtest.h"
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(TopMost, SwitchesAShownWindowAtOnceWithoutMovingOrHidingIt)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(120, 90, 130, 67);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    TTopMost topMost(&window);

    // The sequence on, off, on checks both directions, and also that the hint can come back after
    // being cleared.
    for (bool on : {true, false, true}) {
        topMost.setOnTop(on);
        EXPECT_EQ(topMost.onTop(), on);
        // The hint is read from windowHandle(), the native window, rather than from the widget's
        // own flags.
        EXPECT_EQ(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.geometry(), before);
    }
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(TopMost, AWindowNotYetShownTakesTheStateAlong)
{
    QWidget window;
    TTopMost topMost(&window);
    topMost.setOnTop(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
