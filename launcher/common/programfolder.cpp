#include "launcher/common/programfolder.h"

#include "platform/core/configpath.h"

namespace {
QString &folder()
{
    static QString f;
    return f;
}
bool &stored()
{
    static bool s = false;
    return s;
}
}  // namespace

namespace programfolder {

void store(const QString &f)
{
    if (stored())
        return;
    folder() = f;
    stored() = true;
}

void resetForTests(const QString &f)
{
    folder() = f;
    stored() = true;
}

QString path()
{
    return folder();
}

QString config(const QString &literal)
{
    return joinConfigPath(folder(), literal);
}

}  // namespace programfolder
