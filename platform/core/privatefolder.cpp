/*
 * Both factories run the one private constructor, which ends with either fd_ open and problem_
 * empty or problem_ set and fd_ at -1. A move hands the descriptor over and leaves -1 behind, so
 * only one object ever closes it.
 */
#include "platform/core/privatefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("PrivateFolder", text);
}

}  // namespace

QString PrivateFolder::systemError(const QString &name, int error)
{
    return name + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

PrivateFolder PrivateFolder::existing(const QString &path)
{
    return PrivateFolder(path, false);
}

PrivateFolder PrivateFolder::made(const QString &path)
{
    return PrivateFolder(path, true);
}

PrivateFolder::PrivateFolder(const QString &path, bool make) : path_(path)
{
    // A relative name would depend on the folder the program happens to be in.
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        problem_ = tr("\"%1\" is no absolute folder name").arg(path);
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    // mkdir's result goes unchecked: a folder already there is fine, and any other failure shows
    // up when the open below fails.
    if (make) {
        // Only the last part is made private; those above are ordinary folders of the user.
        QDir().mkpath(QFileInfo(path).absolutePath());
        ::mkdir(name.constData(), 0700);
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW fails with ELOOP when the last part is a link, and O_DIRECTORY fails with
        // ENOTDIR when it is no folder.
        problem_ = errno == ELOOP || errno == ENOTDIR ? tr("%1 is a link or no folder").arg(path)
                                                      : systemError(path, errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        problem_ = systemError(path, errno);
    } else if (st.st_uid != ::geteuid()) {
        problem_ = tr("%1 belongs to another user").arg(path);
    } else if ((st.st_mode & 077) != 0 && !(make && ::fchmod(fd, 0700) == 0)) {
        problem_ = tr("%1 is open to other users").arg(path);
    }
    // The descriptor is kept only when every check passed; otherwise it is closed here.
    if (problem_.isEmpty())
        fd_ = fd;
    else
        ::close(fd);
}

PrivateFolder::PrivateFolder(PrivateFolder &&other) noexcept
    : path_(std::move(other.path_)),
      problem_(std::move(other.problem_)),
      fd_(std::exchange(other.fd_, -1))
{
}

PrivateFolder &PrivateFolder::operator=(PrivateFolder &&other) noexcept
{
    if (this != &other) {
        // The held descriptor is closed before the other's is taken, or it would leak.
        if (fd_ >= 0)
            ::close(fd_);
        path_ = std::move(other.path_);
        problem_ = std::move(other.problem_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

PrivateFolder::~PrivateFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}
