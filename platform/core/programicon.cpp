#include "platform/core/programicon.h"

#include "platform/core/builtinimage.h"

#include <QFile>
#include <QPixmap>

QIcon programIcon(const QString &id)
{
    // The sizes a window shows in its frame and task switcher; the desktop's menus take
    // the larger ones from the installed icon theme. Every size given here is converted
    // for the window system when the first window maps, which start-up pays for. They are
    // uncompressed BMPs (scripts/window-icons.py): read by Qt's own code, where a PNG
    // would bring the PNG library's decoder and gamma arithmetic into every start.
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QFile file(QStringLiteral(":/icons/%1/%2.bmp").arg(size).arg(id));
        if (file.open(QIODevice::ReadOnly))
            icon.addPixmap(QPixmap::fromImage(readBuiltInImage(&file, "bmp")));
    }
    return icon;
}
