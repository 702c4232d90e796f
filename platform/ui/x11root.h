#pragma once
// Qt's own connection to the X server and the root window of its first screen, for the
// parts that speak to the X server themselves (the hot key, startup notification).
#include <QtGlobal>
#include <optional>

struct X11Root {
    void *connection;  // xcb_connection_t, owned by Qt
    quint32 root;
};

// Empty where the program does not run on X11.
std::optional<X11Root> x11Root();
