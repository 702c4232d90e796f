#include "platform/core/screen.h"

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

QPoint centred(QSize outer)
{
    const QSize screen = size();
    return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

Seam<Source> &seam()
{
    static Seam<Source> source(primaryScreenSize);
    return source;
}

}  // namespace screeninfo
