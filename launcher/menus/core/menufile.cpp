#include "launcher/menus/core/menufile.h"

#include "launcher/common/programstate.h"
#include "platform/core/apperror.h"
#include "platform/core/linereader.h"
#include "platform/core/messagebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

void LoadMenuFile(const QString &path)
{
    if (!fileExists(path)) {
        appMessageBox(QCoreApplication::translate("LoadMenuFile",
                                                  "I Can`t find the ConFig File Check Full Path!"),
                      QCoreApplication::translate("LoadMenuFile", "Quorvel Start, Saying!"));
        return;
    }
    MenuTable &table = menuTable();
    table.setPath(path);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::ioError(errno ? errno : EIO);

    // Read in pieces so that a failure part-way keeps what was read before it. A menu
    // ends at line 453, so reading stops once that many line ends have been seen.
    QByteArray data;
    qsizetype lineEnds = 0;
    int failure = 0;
    // Read until a read gives nothing: files of the system report no size up front.
    while (lineEnds < MenuTable::kLines) {
        errno = 0;
        const QByteArray chunk = file.read(1 << 16);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                failure = errno ? errno : EIO;
            break;
        }
        lineEnds += chunk.count('\r');
        data += chunk;
        if (chunk.contains('\x1a'))
            break;
    }
    table.setRawLines(readFixedLines(data, MenuTable::kLines));
    if (failure)
        throw AppError::ioError(failure);
}
