/*
 * On a Wayland session, sets QT_QPA_PLATFORM to xcb unless the user already set it.
 */
#include "platform/x11choice.h"

#include <QtGlobal>

void preferX11Platform()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}
