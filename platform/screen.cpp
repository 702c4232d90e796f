/*
 * Reports the screen size through a seam whose default source reads the primary screen's full
 * geometry, giving an invalid size when there is no primary screen.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize primaryScreenSize()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {};
}
}  // namespace

namespace screeninfo {

QSize size()
{
    return seam().get()();
}

Seam<Source> &seam()
{
    static Seam<Source> source(primaryScreenSize);
    return source;
}

}  // namespace screeninfo
