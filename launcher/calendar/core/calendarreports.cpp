// What an import and a synchronisation did, in the words the planner and the calendar
// commands show: the program's own half, so that telling it needs no module.
#include "launcher/calendar/core/icsfiles.h"
#include "launcher/calendar/sync/syncreport.h"

#include <QCoreApplication>

namespace icsfiles {
// Counts come first, then the joined count only when non-zero, then the skipped items, one per
// line, at most 20 of them.
QString ImportReport::summary() const
{
    QString text =
        QCoreApplication::translate("icsfiles",
                                    "Calendar items read: %1. Entries added: %2, updated: %3, "
                                    "already there: %4.")
            .arg(events)
            .arg(added)
            .arg(updated)
            .arg(unchanged);
    if (joined)
        text += QLatin1Char(' ')
            + QCoreApplication::translate("icsfiles", "Put beside other text in their cell: %1.")
                  .arg(joined);
    if (!skipped.isEmpty()) {
        text += QLatin1Char('\n')
            + QCoreApplication::translate("icsfiles", "Not placed: %1").arg(skipped.size());
        // With 25 skipped items the first 20 are listed and the text ends with "and 5 more"; with
        // exactly 20 all are listed and no such line is added.
        constexpr int kListed = 20;
        for (int i = 0; i < skipped.size() && i < kListed; ++i)
            text += QLatin1Char('\n') + skipped[i];
        if (skipped.size() > kListed)
            text += QLatin1Char('\n')
                + QCoreApplication::translate("icsfiles", "and %1 more")
                      .arg(skipped.size() - kListed);
    }
    return text;
}
}  // namespace icsfiles

QString SyncReport::summary() const
{
    // A failed synchronisation shows only the problem; its counts are not reported.
    if (!ok)
        return QCoreApplication::translate(
                   "caldavsync",
                   "The planner could not be synchronised: %1. Its changes wait for the next time.")
            .arg(problem);
    QString text = QCoreApplication::translate("caldavsync",
                                               "Synchronised: %1 received, %2 sent, %3 removed.")
                       .arg(received)
                       .arg(sent)
                       .arg(removed);
    // Conflicts are mentioned only when there is at least one, on the same line as the counts.
    if (conflicts)
        text += QLatin1Char(' ')
            + QCoreApplication::translate(
                  "caldavsync",
                  "%1 entries were changed on both sides: each cell keeps the server's text with "
                  "yours beside it.")
                  .arg(conflicts);
    return text;
}
