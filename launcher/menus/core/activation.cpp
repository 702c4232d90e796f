#include "launcher/menus/core/activation.h"

#include "launcher/menus/core/menufile.h"
#include "launcher/menus/core/menutable.h"
#include "launcher/menus/core/showmenu.h"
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

void runProgram(const QString &path)
{
    if (const auto &backToControlBox = backToControlBoxSeam().get())
        backToControlBox();
    // Taken whole before the folder changes: a relative path (a bare name included)
    // names the file that was found in the folder current at the click, never one
    // looked up on the search path or below the new folder.
    const QString program = QFileInfo(path).absoluteFilePath();
    // A desktop entry starts as the desktop starts it, in the folder it names itself.
    if (isDesktopEntry(program)) {
        desktopEntries().launch(program);
        return;
    }
    const QString folder = folderPart(program);
    changeWorkingFolder(folder);
    processstarter::start(program, folder);  // a program that fails to start says nothing
}

void loadMenu(const QString &path)
{
    // Kept whole as well: the editor saves the menu on show back to this path, and a
    // later Run must not make it name a file in another folder.
    LoadMenuFile(QFileInfo(path).absoluteFilePath());
    ShowMenu();
}
}  // namespace

Seam<std::function<void()>> &backToControlBoxSeam()
{
    static Seam<std::function<void()>> seam;
    return seam;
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

void ActivateGadget(int k)
{
    const MenuTable &table = menuTable();
    const QString mode = table.line(k);
    const QString path = table.line(k + 1);
    if (mode == QLatin1String("Run")) {
        if (fileExists(path))
            runProgram(path);
        else
            appMessageBox(
                QCoreApplication::translate("ActivateGadget",
                                            "I Can`t find the Exe File, Please Check Full Path!"),
                reporting());
    }
    if (mode == QLatin1String("Menu")) {
        if (fileExists(path))
            loadMenu(path);
        else
            appMessageBox(
                QCoreApplication::translate("ActivateGadget",
                                            "I Can`t find the ini File, Please Check Full Path!"),
                reporting());
    }
}
