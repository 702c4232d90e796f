#pragma once
// The calendar module's code linked into the test, where the program would load the
// installed module, for the length of one scope.
#include "launcher/calendar/core/calendarmoduleobject.h"
#include "tests/support/seamoverride.h"

#include <memory>

class LinkedCalendar {
private:
    std::unique_ptr<CalendarModule> module_{qs_createCalendarModule()};
    SeamOverride<CalendarModule *> seam_{calendarModuleSeam(), module_.get()};
};
