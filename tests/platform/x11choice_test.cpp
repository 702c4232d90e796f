// The window-system choice of the launcher: X11 first on a Wayland session, given on
// its own command line and never through the environment.
#include "platform/core/x11choice.h"
#include "tests/support/envsetting.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {
// One session: each optional variable is set to its value for the case or left unset. args is the
// launcher's argv without its closing null, and choosesX11 says whether platform arguments get
// appended.
struct Case {
    const char *name;
    std::optional<QByteArray> wayland, sessionType, platform;
    std::vector<const char *> args;
    bool choosesX11;
};

class X11Choice : public testing::TestWithParam<Case> {};
}  // namespace

TEST_P(X11Choice, AddsThePlatformOnlyWhereItApplies)
{
    const Case &c = GetParam();
    // Each EnvSetting puts its variable back when the test ends, so no case sees another's
    // settings or changes the environment check at the end.
    const EnvSetting wayland("WAYLAND_DISPLAY", c.wayland);
    const EnvSetting session("XDG_SESSION_TYPE", c.sessionType);
    const EnvSetting platform("QT_QPA_PLATFORM", c.platform);
    std::vector<char *> argv;
    for (const char *a : c.args)
        argv.push_back(const_cast<char *>(a));
    // argv ends in a null pointer as a C main's does, and the count passed on leaves that null
    // out.
    argv.push_back(nullptr);

    X11FirstArguments args(int(c.args.size()), argv.data());
    EXPECT_EQ(args.choseX11(), c.choosesX11);
    // When X11 is chosen, exactly two arguments follow the originals, and the originals keep their
    // order and text.
    const int added = c.choosesX11 ? 2 : 0;
    ASSERT_EQ(args.argc(), int(c.args.size()) + added);
    for (size_t i = 0; i < c.args.size(); ++i)
        EXPECT_STREQ(args.argv()[i], c.args[i]);
    if (c.choosesX11) {
        EXPECT_STREQ(args.argv()[c.args.size()], "-platform");
        EXPECT_STREQ(args.argv()[c.args.size() + 1], "xcb;wayland");  // Wayland if no X11
    }
    // The new array must end in a null pointer too, just after its last argument.
    EXPECT_EQ(args.argv()[args.argc()], nullptr);
    // Nothing is left in the environment for the programs the launcher starts.
    EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.platform.has_value());
}

// X11 is chosen when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is wayland. A QT_QPA_PLATFORM
// value or a -platform argument counts as the user's own choice and stops it. Unrelated arguments
// such as -style do not count as a choice.
INSTANTIATE_TEST_SUITE_P(
    Sessions, X11Choice,
    testing::Values(
        Case{"WaylandDisplay", "wayland-0", std::nullopt, std::nullopt, {"QuorvelStart"}, true},
        Case{"WaylandSessionType", std::nullopt, "wayland", std::nullopt, {"QuorvelStart"}, true},
        Case{"X11Session", std::nullopt, "x11", std::nullopt, {"QuorvelStart"}, false},
        Case{"UserChoseByEnvironment",
             "wayland-0",
             std::nullopt,
             "wayland",
             {"QuorvelStart"},
             false},
        Case{"UserChoseOnCommandLine",
             "wayland-0",
             std::nullopt,
             std::nullopt,
             {"QuorvelStart", "-platform", "offscreen"},
             false},
        Case{"OtherArgumentsKept",
             "wayland-0",
             std::nullopt,
             std::nullopt,
             {"QuorvelStart", "-style", "fusion"},
             true}),
    [](const testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });
