/*
 * Remembers one day file's path, its stamp and its shared lines, and hands back those lines while
 * the stamp on disk stays the same. read and wrote fill the cache, holds checks it, and forget
 * empties it.
 */
#include "launcher/planner/core/dayfilecache.h"

#include "platform/core/apperror.h"

#include <QFile>

std::shared_ptr<DayText> DayFileCache::read(const QString &path)
{
    const FileStamp stamp = fileStamp(path);
    if (path == path_ && stamp == stamp_)
        return text_;
    // Cleared before opening, so a failed open leaves nothing kept.
    path_.clear();
    text_.reset();
    if (!stamp.exists) {
        // A missing file is remembered too: while it stays missing, the match above returns the
        // empty text_, nullptr.
        path_ = path;
        stamp_ = stamp;
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(path);
    auto text = std::make_shared<DayText>(file.readAll());
    // Taken before the reading: a change while it ran shows at the next look.
    path_ = path;
    stamp_ = stamp;
    text_ = text;
    return text;
}

void DayFileCache::wrote(const QString &path, std::shared_ptr<DayText> text)
{
    path_ = path;
    // Stamped after the write, so the file as written counts as unchanged.
    stamp_ = fileStamp(path);
    text_ = std::move(text);
}

bool DayFileCache::holds(const QString &path, const DayText *text) const
{
    return text && path == path_ && text_.get() == text && fileStamp(path) == stamp_;
}

void DayFileCache::forget(const DayText *text)
{
    if (text && text_.get() == text) {
        path_.clear();
        text_.reset();
    }
}
