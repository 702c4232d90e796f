#include "platform/core/savefile.h"

#include "platform/core/apperror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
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

// The file a save of path replaces. A link is followed, the file it names replaced and
// the link kept, only where every link on the way and the file named are the user's
// own, the rule the kernel applies to links in shared folders: another user's link,
// planted where a program keeps its files, would else turn the save onto any file the
// user may write. Empty when the save is refused. A link to nothing is replaced itself.
QString throughLinks(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0)
            return hop == 0 ? current : QFileInfo(path).absoluteFilePath();
        if (st.st_uid != ::geteuid() && hop > 0)
            return {};
        if (!S_ISLNK(st.st_mode))
            return current;
        if (st.st_uid != ::geteuid())
            return {};
        char link[4096];
        const ssize_t n = ::readlink(name.constData(), link, sizeof link);
        if (n <= 0 || size_t(n) >= sizeof link)
            return {};
        const QString to = QFile::decodeName(QByteArray(link, n));
        current = QFileInfo(current).absoluteDir().absoluteFilePath(to);
    }
    return {};  // a loop of links
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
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

// The process's umask, read without changing it where the system tells it.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The mode the new file is given: the one asked for, else the old file's, else the
// usual 0666 less the umask.
mode_t modeFor(const QFileInfo &target, QFileDevice::Permissions permissions)
{
    if (!permissions) {
        struct stat st {};
        if (::stat(QFile::encodeName(target.filePath()).constData(), &st) == 0)
            return st.st_mode & 07777;
        return 0666 & ~currentUmask();
    }
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &[perm, bit] : bits)
        if (permissions.testFlag(perm))
            mode |= bit;
    return mode;
}

// The folder's entry for the renamed file reaches the disk only when the folder is synced.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the bytes into a new file named temp in folder and syncs it; false, with
// nothing left behind, when any step fails. The file is made without a name (O_TMPFILE)
// and named only once it is whole, so that a save killed while writing leaves nothing;
// where the file system cannot do that, it has its name from the start.
bool writeTemp(const QByteArray &folder, const QByteArray &temp,
               const QList<QByteArrayView> &pieces, mode_t mode)
{
    // Created private, then given its mode whole.
    const mode_t createMode = S_IRUSR | S_IWUSR;
    bool named = false;
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    createMode);
        named = fd >= 0;
    }
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0;
    for (const QByteArrayView piece : pieces)
        ok = ok && writeAll(fd, piece);
    ok = ok && ::fsync(fd) == 0;
    if (ok && !named) {
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        named = ok = ::linkat(AT_FDCWD, self, AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok && named)
        ::unlink(temp.constData());
    return ok;
}
}  // namespace

void saveFileWhole(const QString &path, const QByteArray &bytes,
                   QFileDevice::Permissions permissions)
{
    saveFileWhole(path, QList<QByteArrayView>{bytes}, permissions);
}

void saveFileWhole(const QString &path, const QList<QByteArrayView> &pieces,
                   QFileDevice::Permissions permissions)
{
    const QString target = throughLinks(path);
    if (target.isEmpty())
        throw AppError::cannotCreate(path);
    QFileInfo info(target);
    // A read-only file stays read-only: renaming over it would silently defeat that.
    // The owner's write bit decides, so that a read-only file stays so also for root.
    if (info.exists()
        && (!info.isFile() || !info.isWritable() || !info.permission(QFile::WriteOwner)))
        throw AppError::cannotCreate(path);
    removeLeftovers(info);
    const QString tempPath = info.absoluteDir().filePath(tempPrefix(info)
                                                         + QString::number(getpid()));
    const QByteArray temp = QFile::encodeName(tempPath);
    if (!writeTemp(QFile::encodeName(info.absolutePath()), temp, pieces,
                   modeFor(info, permissions)))
        throw AppError::cannotCreate(path);
    if (::rename(temp.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        ::unlink(temp.constData());
        throw AppError::cannotCreate(path);
    }
    syncFolder(info.absolutePath());
}
