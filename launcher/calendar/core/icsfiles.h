#pragma once
// A user's whole planner to an .ics file and an .ics file into it. The day file stays
// the planner's store: an export only reads it, an import rewrites it whole (as a save
// does) and only when the calendar changed something. The two functions are the calendar
// module's (calendarmodule.h); the program reaches them through it.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace icsfiles {
// Larger files are refused before they are read (20 years of full days make 75 MB).
inline constexpr qint64 kMaxImportBytes = 256 * 1024 * 1024;

struct ExportReport {
    int written = 0;
    int skipped = 0;  // lines of the day file that name no cell
};
// folder: where the day files lie (ending in a separator). The .ics is readable by its
// owner alone, as the day file is. Throws AppError when a file cannot be read or written.
ExportReport exportUser(const QString &folder, const QString &user, const QString &icsPath,
                        const QDateTime &stamp);

struct ImportReport {
    int events = 0;
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    int joined = 0;
    QStringList skipped;
    // What happened, in a few lines for a message box or the terminal.
    QString summary() const;
};
// Throws AppError for a file that cannot be read, is too large or holds no calendar;
// the day file is then untouched.
ImportReport importUser(const QString &folder, const QString &user, const QString &icsPath,
                        QDate today);
}  // namespace icsfiles
