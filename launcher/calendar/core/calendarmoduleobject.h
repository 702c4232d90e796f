#pragma once
// The calendar module's one export: the program finds it by name when it loads the
// module; a test that links the module's code calls it directly.
#include "launcher/calendar/core/calendarmodule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT CalendarModule *qs_createCalendarModule();
