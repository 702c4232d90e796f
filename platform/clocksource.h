#pragma once
// The one source of "now" for the whole program. Tests set it, so the alarm, the
// clocks and "today" can be checked at any moment without waiting.
#include <QDateTime>
#include <functional>

namespace clocksource {
QDateTime now();
void set(std::function<QDateTime()> source);  // an empty function restores the system clock
}  // namespace clocksource
