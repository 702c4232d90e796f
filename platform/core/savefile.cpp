#include "platform/core/savefile.h"

#include "platform/core/apperror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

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

// Removes the temporary files earlier saves of these targets in one folder left behind
// when their process was killed: ours (a save of this process that failed to clean up)
// and those of processes that no longer run. Files of a save still running elsewhere stay.
void removeLeftovers(const QDir &dir, const QSet<QString> &prefixes)
{
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const qsizetype mark = name.lastIndexOf(QLatin1String(tempMark));
        if (mark < 0)
            continue;
        const qsizetype end = mark + qsizetype(qstrlen(tempMark));
        if (!prefixes.contains(name.left(end)))
            continue;
        bool ok = false;
        const qint64 pid = QStringView(name).mid(end).toLongLong(&ok);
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

// Writes the bytes into a new file named temp in folder, synced when asked; false, with
// nothing left behind, when any step fails. The file is made without a name (O_TMPFILE)
// and named only once it is whole, so that a save killed while writing leaves nothing;
// where the file system cannot do that, it has its name from the start.
bool writeTemp(const QByteArray &folder, const QByteArray &temp,
               const QList<QByteArrayView> &pieces, mode_t mode, bool sync)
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
    ok = ok && (!sync || ::fsync(fd) == 0);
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
// The file a save of path writes: refused (AppError) where a link in the way is another
// user's or the file may not be written; a read-only file stays read-only, as renaming
// over it would silently defeat that. The owner's write bit decides, so that a
// read-only file stays so also for root.
QFileInfo writableTarget(const QString &path)
{
    const QString target = throughLinks(path);
    if (target.isEmpty())
        throw AppError::cannotCreate(path);
    QFileInfo info(target);
    if (info.exists()
        && (!info.isFile() || !info.isWritable() || !info.permission(QFile::WriteOwner)))
        throw AppError::cannotCreate(path);
    return info;
}

QByteArray tempFor(const QFileInfo &target)
{
    return QFile::encodeName(
        target.absoluteDir().filePath(tempPrefix(target) + QString::number(getpid())));
}

bool renameOver(const QByteArray &temp, const QFileInfo &target)
{
    return ::rename(temp.constData(), QFile::encodeName(target.absoluteFilePath()).constData())
           == 0;
}

// Brings everything written to the file system of that folder to the disk: one sync for
// many files in place of one each.
bool syncFileSystem(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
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
    const QFileInfo info = writableTarget(path);
    removeLeftovers(info.absoluteDir(), {tempPrefix(info)});
    const QByteArray temp = tempFor(info);
    if (!writeTemp(QFile::encodeName(info.absolutePath()), temp, pieces,
                   modeFor(info, permissions), true))
        throw AppError::cannotCreate(path);
    if (!renameOver(temp, info)) {
        ::unlink(temp.constData());
        throw AppError::cannotCreate(path);
    }
    syncFolder(info.absolutePath());
}

void saveFilesWhole(const QList<WholeFile> &files)
{
    struct Pending {
        QString path;
        QFileInfo target;
        QByteArray temp;
    };
    QList<Pending> pending;
    QHash<QString, QSet<QString>> prefixes;  // by folder
    for (const WholeFile &file : files) {
        const QFileInfo target = writableTarget(file.path);
        if (prefixes[target.absolutePath()].contains(tempPrefix(target)))
            throw AppError::cannotCreate(file.path);  // the same file twice
        pending.append({file.path, target, tempFor(target)});
        prefixes[target.absolutePath()].insert(tempPrefix(target));
    }
    for (auto it = prefixes.cbegin(); it != prefixes.cend(); ++it)
        removeLeftovers(QDir(it.key()), it.value());

    const auto dropTemps = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            ::unlink(pending[i].temp.constData());
    };
    for (qsizetype i = 0; i < pending.size(); ++i) {
        const Pending &p = pending[i];
        if (!writeTemp(QFile::encodeName(p.target.absolutePath()), p.temp,
                       {QByteArrayView(files[i].bytes)}, modeFor(p.target, {}), false)) {
            dropTemps(0, i);
            throw AppError::cannotCreate(p.path);
        }
    }
    // Every file is on the disk whole before any takes its name: one sync of each file
    // system they are on.
    QSet<dev_t> synced;
    for (auto it = prefixes.cbegin(); it != prefixes.cend(); ++it) {
        struct stat st {};
        const QByteArray folder = QFile::encodeName(it.key());
        if (::stat(folder.constData(), &st) == 0 && synced.contains(st.st_dev))
            continue;
        synced.insert(st.st_dev);
        if (!syncFileSystem(it.key())) {
            dropTemps(0, pending.size());
            throw AppError::cannotCreate(pending.constFirst().path);
        }
    }
    for (qsizetype i = 0; i < pending.size(); ++i)
        if (!renameOver(pending[i].temp, pending[i].target)) {
            dropTemps(i, pending.size());
            throw AppError::cannotCreate(pending[i].path);
        }
    for (auto it = prefixes.cbegin(); it != prefixes.cend(); ++it)
        syncFolder(it.key());
}
