/*
 * Fills a stamp from one stat call on Unix, or from QFileInfo elsewhere; a path that cannot be
 * looked at gives the default stamp, with exists false and all else zero.
 */
#include "platform/core/filestamp.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QDateTime>
#include <QFileInfo>
#endif

FileStamp fileStamp(const QString &path)
{
    FileStamp s;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    // Seconds and nanoseconds as one count: 2 s and 5 ns give 2000000005.
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return s;
    s.exists = true;
    s.size = info.size();
    // Only millisecond precision here, and inode and device stay zero.
    s.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    s.changed = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return s;
}
