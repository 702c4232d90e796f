#pragma once
// What the file system says of a file without reading it: whether it exists, its size,
// its change times and its identity. Two equal stamps mean the file was not replaced,
// rewritten or had its permissions changed in between.
#include <QString>
#include <QtGlobal>

struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds
    qint64 changed = 0;   // nanoseconds; metadata too
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp fileStamp(const QString &path);
