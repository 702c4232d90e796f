/*
 * Gives file choosers icons and type names without reading the file. Icons are the generic folder
 * or file icon, and types come from an extension-only MIME lookup.
 */
#include "platform/ui/nameonlyicons.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon NameOnlyIcons::icon(const QFileInfo &info) const
{
    return QFileIconProvider::icon(info.isDir() ? Folder : File);
}

QString NameOnlyIcons::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);  // a folder is told by its kind alone
    // MatchExtension looks only at the name.
    return QMimeDatabase()
        .mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension)
        .comment();
}
