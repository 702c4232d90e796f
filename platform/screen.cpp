#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QSize &override()
{
    static QSize s;
    return s;
}
}  // namespace

namespace screeninfo {

QSize size()
{
    if (!override().isEmpty())
        return override();
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {};
}

void setForTests(QSize s)
{
    override() = s;
}

}  // namespace screeninfo
