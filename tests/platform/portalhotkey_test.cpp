// The portal's hot key: the key asked for as the portal's shortcuts name it, and no
// portal asked outside a Wayland session.
#include "platform/core/portalhotkey.h"
#include "tests/support/envsetting.h"

#include <gtest/gtest.h>

TEST(PortalHotKey, NamesTheKeyAsThePortalsShortcutsDo)
{
    const struct {
        const char *key;
        const char *trigger;  // empty: the portal has no name for it
    } cases[] = {
        {"Meta+Space", "LOGO+space"},
        {"Ctrl+Alt+L", "CTRL+ALT+l"},
        {"Shift+Meta+5", "SHIFT+LOGO+5"},
        {"F12", "F12"},
        {"Alt+Return", "ALT+Return"},
        {"Ctrl+Left", ""},
        {"Ctrl+A, Ctrl+B", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PortalHotKey::triggerOf(QKeySequence::fromString(QLatin1String(c.key), QKeySequence::PortableText)),
                  QLatin1String(c.trigger))
            << c.key;
}

TEST(PortalHotKey, OnlyAWaylandSessionAsksThePortal)
{
    const EnvSetting display("WAYLAND_DISPLAY", std::nullopt);
    const EnvSetting session("XDG_SESSION_TYPE", "x11");
    bool answered = false;
    QObject context;
    PortalHotKey::find(QStringLiteral("Show"), &context, [&](std::unique_ptr<PortalHotKey> key) {
        answered = true;
        EXPECT_EQ(key, nullptr);
    });
    EXPECT_TRUE(answered) << "at once";
}
