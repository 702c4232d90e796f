// The single-instance guard: one first process per program, user and graphical session.
#include "platform/justone.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(JustOne, OneFirstPerGraphicalSession)
{
    TJustOne32 first(QStringLiteral("Guardtest"), QStringLiteral("x11 :5"));
    TJustOne32 again(QStringLiteral("Guardtest"), QStringLiteral("x11 :5"));
    TJustOne32 otherDisplay(QStringLiteral("Guardtest"), QStringLiteral("x11 :6"));
    TJustOne32 otherProgram(QStringLiteral("Othertest"), QStringLiteral("x11 :5"));
    EXPECT_TRUE(first.isFirst());
    EXPECT_FALSE(again.isFirst());
    EXPECT_TRUE(otherDisplay.isFirst());  // the same user on another display
    EXPECT_TRUE(otherProgram.isFirst());

    // A later start reaches the first one of its own session only.
    bool asked = false;
    QObject::connect(&first, &TJustOne32::activationRequested, [&] { asked = true; });
    EXPECT_TRUE(again.activateFirst());
    for (int i = 0; i < 50 && !asked; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(asked);
}

TEST(JustOne, TheSessionIsTheDisplayWithoutItsScreen)
{
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":7.1");
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("xcb")), QStringLiteral("x11 :7"));
    qputenv("DISPLAY", "host:7");
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("xcb")), QStringLiteral("x11 host:7"));
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("wayland")), QStringLiteral("wayland wayland-1"));
    EXPECT_EQ(TJustOne32::graphicalSession(QStringLiteral("offscreen")), QStringLiteral("offscreen"));
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
    if (display.isEmpty())
        qunsetenv("DISPLAY");
    if (wayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
}
