#pragma once
// The one source of "now" for the whole program. Tests put their own in the seam, so
// the alarm, the clocks and "today" can be checked at any moment without waiting.
#include "platform/core/seam.h"

#include <QDateTime>
#include <functional>

namespace clocksource {
using Source = std::function<QDateTime()>;
QDateTime now();
Seam<Source> &seam();  // the system clock unless a test overrides it
}  // namespace clocksource
