/*
 * Looks for a module beside the executable, then in a folder set relative to it at build time, and
 * takes the first that exports the symbol.
 */
#include "platform/core/modulefolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#ifndef QS_MODULE_FROM_BIN
#define QS_MODULE_FROM_BIN "../lib/quorvelstart/modules"
#endif

QStringList moduleFolders()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(bin + QStringLiteral("/" QS_MODULE_FROM_BIN))};
}

QFunctionPointer resolveInModule(const QString &module, const char *symbol)
{
    for (const QString &folder : moduleFolders()) {
        // QLibrary adds the platform's prefix and suffix to the bare name; the library stays
        // loaded after this object goes, so the pointer stays usable.
        QLibrary library(folder + QLatin1Char('/') + module);
        if (QFunctionPointer f = library.resolve(symbol))
            return f;
    }
    return nullptr;
}
