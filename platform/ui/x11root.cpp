/*
 * Finds Qt's own X11 connection and the root window of its first screen, or returns nothing when
 * Qt runs without X11.
 */
#include "platform/ui/x11root.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

std::optional<X11Root> x11Root()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t *c = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    return X11Root{c, screen->root};
}
