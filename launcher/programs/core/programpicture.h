#pragma once
// A program's icon as a gadget picture: found in the icon theme (or at the path its
// entry names), drawn on the gadget's face colour and written once as a BMP file.
#include "platform/core/desktopentries.h"
#include "platform/core/savefile.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace programpicture {
constexpr int kSize = 24;  // the icon; the picture has a pixel of face colour round it

// The pictures of one fill of the menus: each icon is looked up once however many
// programs share it, each picture drawn once, and the new files are handed to the
// caller to write together with the menus that name them.
class Pictures {
public:
    explicit Pictures(QString folder);
    // Where the picture of the program's icon on that face colour is, or will be once
    // the new files are written; empty when the icon cannot be had (none named,
    // missing, unreadable, SVG without a reader for it).
    QString pictureFor(const DesktopProgram &program, int backColour);
    // The pictures drawn since the last call, to be written.
    QList<WholeFile> takeNewFiles();

private:
    QImage icon(const DesktopProgram &program, const QString &key);

    QString folder_;
    bool folderMade_ = false;
    QHash<QString, QImage> icons_;     // by icon name or file; null where there is none
    QHash<QString, QString> pictures_;  // by file path; empty where there is none
    QList<WholeFile> newFiles_;
};

// The BMP of the program's icon in folder, written at once the first time it is asked
// for; empty when the icon cannot be had.
QString write(const DesktopProgram &program, const QString &folder, int backColour);
}  // namespace programpicture
