#pragma once
// Icons and type names for the file choosers, found from a file's name and kind alone.
// Qt's own provider reads a file without a known extension to learn its type, on the
// GUI thread when a path is typed; a file that never answers (in /proc, on a hung
// network share) would freeze the program for good.
#include <QFileIconProvider>

class NameOnlyIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};
