#include "platform/savefile.h"

#include "platform/apperror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Our temporary files are named ".NAME.qssave-PID" beside the target: hidden, and with an
// ending no reader of ours looks for, so a leftover is never taken for a real file.
const char *const tempMark = ".qssave-";

QString tempPrefix(const QFileInfo &target)
{
    return QLatin1Char('.') + target.fileName() + QLatin1String(tempMark);
}

// Removes the temporary files an earlier save of this target left behind when its process
// was killed: ours (a save of this process that failed to clean up) and those of
// processes that no longer run. Files of a save still running elsewhere stay.
void removeLeftovers(const QFileInfo &target)
{
    const QString prefix = tempPrefix(target);
    QDir dir = target.absoluteDir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(prefix))
            continue;
        bool ok = false;
        const qint64 pid = QStringView(name).mid(prefix.size()).toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        if (pid == getpid() || (kill(pid_t(pid), 0) != 0 && errno == ESRCH))
            QFile::remove(dir.filePath(name));
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The mode the new file is given: the one asked for, else the old file's; nullopt for
// a new file, which is created with the usual 0666 less the umask.
std::optional<mode_t> modeFor(const QFileInfo &target, QFileDevice::Permissions permissions)
{
    if (!permissions) {
        struct stat st {};
        if (::stat(QFile::encodeName(target.filePath()).constData(), &st) == 0)
            return st.st_mode & 07777;
        return std::nullopt;
    }
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},  {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &[perm, bit] : bits)
        if (permissions.testFlag(perm))
            mode |= bit;
    return mode;
}

// The folder's entry for the renamed file reaches the disk only when the folder is synced.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the bytes into a new file at temp and syncs it; false, with nothing left behind,
// when any step fails.
bool writeTemp(const QByteArray &temp, const QByteArray &bytes, std::optional<mode_t> mode)
{
    // Created private, then given its mode whole (open() would apply the umask to it).
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode ? S_IRUSR | S_IWUSR : 0666);
    if (fd < 0)
        return false;
    bool ok = (!mode || ::fchmod(fd, *mode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}
}  // namespace

void saveFileWhole(const QString &path, const QByteArray &bytes,
                   QFileDevice::Permissions permissions)
{
    QFileInfo info(path);
    // A link is followed: the file it names is replaced, the link stays.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    // A read-only file stays read-only: renaming over it would silently defeat that.
    // The owner's write bit decides, so that a read-only file stays so also for root.
    if (info.exists() && (!info.isFile() || !info.isWritable() || !info.permission(QFile::WriteOwner)))
        throw AppError::cannotCreate(path);
    removeLeftovers(info);
    const QString tempPath = info.absoluteDir().filePath(tempPrefix(info) + QString::number(getpid()));
    const QByteArray temp = QFile::encodeName(tempPath);
    if (!writeTemp(temp, bytes, modeFor(info, permissions)))
        throw AppError::cannotCreate(path);
    if (::rename(temp.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        ::unlink(temp.constData());
        throw AppError::cannotCreate(path);
    }
    syncFolder(info.absolutePath());
}
