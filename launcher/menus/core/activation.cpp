#include "launcher/menus/core/activation.h"

#include "launcher/common/programstate.h"
#include "launcher/menus/core/menufile.h"
#include "platform/core/apperror.h"
#include "platform/core/desktopentries.h"
#include "platform/core/messagebox.h"
#include "platform/core/processstarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {
QString reporting()
{
    return QCoreApplication::translate("ActivateGadget", "Quorvel Start, Reporting!");
}
}  // namespace

void runProgram(const QString &program)
{
    // A desktop entry starts as the desktop starts it, in the folder it names itself.
    if (isDesktopEntry(program)) {
        launchDesktopEntry(program);
        return;
    }
    const QString folder = folderPart(program);
    changeWorkingFolder(folder);
    processstarter::start(program, folder);
}

QString folderPart(const QString &path)
{
#ifdef Q_OS_WIN
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')),
                                   path.lastIndexOf(QLatin1Char(':')));
    QString folder = path.left(cut + 1);
    if (folder.endsWith(QLatin1Char('\\')) && folder.size() > 1
        && folder[folder.size() - 2] != QLatin1Char(':')
        && folder[folder.size() - 2] != QLatin1Char('\\'))
        folder.chop(1);
    return folder;
#else
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        return QString();
    return cut == 0 ? QStringLiteral("/") : path.left(cut);
#endif
}

void changeWorkingFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    if (::chdir(QFile::encodeName(folder).constData()) != 0)
        throw AppError::ioError(errno);
#else
    if (!QDir::setCurrent(folder))
        throw AppError(QCoreApplication::translate("ActivateGadget", "File not found"));
#endif
}

GadgetActivation ActivateGadget(int k)
{
    const MenuTable &table = menuTable();
    const QString mode = table.line(k);
    const QString path = table.line(k + 1);
    // Paths are taken whole at the click: a relative one (a bare name included) names
    // the file found in the folder current now, never one looked up on the search path
    // or below the folder a Run moves to. The editor saves the menu on show back to
    // its path, which a later Run must not make name a file in another folder either.
    if (mode == QLatin1String("Run")) {
        if (fileExists(path))
            return {GadgetActivation::RunProgram, QFileInfo(path).absoluteFilePath()};
        appMessageBox(
            QCoreApplication::translate("ActivateGadget",
                                        "I Can`t find the Exe File, Please Check Full Path!"),
            reporting());
    }
    if (mode == QLatin1String("Menu")) {
        if (fileExists(path)) {
            LoadMenuFile(QFileInfo(path).absoluteFilePath());
            return {GadgetActivation::MenuLoaded, QString()};
        }
        appMessageBox(
            QCoreApplication::translate("ActivateGadget",
                                        "I Can`t find the ini File, Please Check Full Path!"),
            reporting());
    }
    return {};
}
