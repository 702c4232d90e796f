/*
 * Keeps the program folder in the shared program state and builds configuration paths from it; the
 * first non-empty folder stored stays.
 */
#include "launcher/common/programfolder.h"

#include "launcher/common/programstate.h"
#include "platform/core/configpath.h"

namespace programfolder {

void store(const QString &folder)
{
    QString &stored = programState().programFolder;
    if (stored.isEmpty())
        stored = folder;
}

QString path()
{
    return programState().programFolder;
}

QString config(const QString &literal)
{
    return joinConfigPath(path(), literal);
}

}  // namespace programfolder
