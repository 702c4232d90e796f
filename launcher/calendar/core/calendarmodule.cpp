/*
 * Finds the calendar module: a module set in the seam by a test comes first, otherwise the
 * installed library is loaded once and, when found, given the program's day-file lock.
 * calendarModule reports a missing module through problem; requiredCalendarModule turns that into
 * an AppError.
 */
#include "launcher/calendar/core/calendarmodule.h"

#include "launcher/planner/core/dayfile.h"
#include "platform/core/apperror.h"
#include "platform/core/modulefolders.h"

#include <QCoreApplication>

namespace {
CalendarModule *installed()
{
    // Loaded on the first call and kept, null included, so a missing library is not looked for
    // again.
    static CalendarModule *const loaded = [] {
        static ModuleObject<CalendarModule> module(QStringLiteral("qs_calendar"),
                                                   "qs_createCalendarModule");
        CalendarModule *m = module.get();
        if (m)
            m->shareDayFileLock(dayfile::changeLock());
        return m;
    }();
    return loaded;
}
}  // namespace

CalendarModule *calendarModule(QString *problem)
{
    if (CalendarModule *given = calendarModuleSeam().get())
        return given;
    CalendarModule *m = installed();
    if (!m && problem)
        *problem = QCoreApplication::translate("calendarmodule",
                                               "the calendar module %1 is not installed")
                       .arg(QStringLiteral("libqs_calendar.so"));
    return m;
}

CalendarModule &requiredCalendarModule()
{
    QString problem;
    CalendarModule *m = calendarModule(&problem);
    if (!m)
        throw AppError(problem);
    return *m;
}

Seam<CalendarModule *> &calendarModuleSeam()
{
    static Seam<CalendarModule *> seam(nullptr);
    return seam;
}
