#include "platform/core/modulefolders.h"

#include <QCoreApplication>
#include <QDir>

#ifndef QS_MODULE_FROM_BIN
#define QS_MODULE_FROM_BIN "../lib/quorvelstart/modules"
#endif

QStringList moduleFolders()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(bin + QStringLiteral("/" QS_MODULE_FROM_BIN))};
}
