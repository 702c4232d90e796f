#pragma once
// The window system the launcher asks Qt for. Its windows stay on top and are placed
// where it says, which a Wayland session lets only X11 clients do: there the launcher
// prefers X11 (XWayland) and falls back to the native platform where X11 is missing.
// The choice goes on the command line of this process only, so the programs it starts
// inherit nothing of it; a platform the user chose (QT_QPA_PLATFORM, -platform) stands.
#include <string>
#include <vector>

// Whether the desktop session is a Wayland one, whichever window system the program
// itself then runs on.
bool waylandSession();

class X11FirstArguments {
public:
    // argv with "-platform xcb;wayland" added where it applies. Keeps the strings alive
    // for QApplication, which holds on to them.
    X11FirstArguments(int argc, char **argv);

    int &argc() { return argc_; }
    char **argv() { return pointers_.data(); }
    bool choseX11() const { return chose_; }

private:
    std::vector<std::string> strings_;
    std::vector<char *> pointers_;
    int argc_ = 0;
    bool chose_ = false;
};
