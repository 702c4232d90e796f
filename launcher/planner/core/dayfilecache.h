#pragma once
// The day file as last read or written by the planner, kept while the file stays as it
// was: a file that no one changed is not read again, and an unchanged store is not
// written again. A file changed behind the planner's back is read afresh.
#include "launcher/planner/core/daytext.h"
#include "platform/core/filestamp.h"

#include <QString>
#include <memory>

class DayFileCache {
public:
    // The file's lines, read only when the file is not the one last read or written
    // here; nullptr when there is no file. Throws "Cannot open file %s".
    std::shared_ptr<DayText> read(const QString &path);
    // The file now holds these lines.
    void wrote(const QString &path, std::shared_ptr<DayText> text);
    // The file still holds text, as last read or written here.
    bool holds(const QString &path, const DayText *text) const;
    // Lets go of text if kept, so that whoever shares its lines may change them in place;
    // the file is read again when next asked for.
    void forget(const DayText *text);

private:
    QString path_;
    FileStamp stamp_;
    std::shared_ptr<DayText> text_;
};
