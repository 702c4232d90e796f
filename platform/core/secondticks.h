#pragma once
// Ticks once a second, on the second, for a clock that shows seconds.
#include "platform/core/clocksource.h"

#include <functional>

class Wakeup;

// Calls tick at each whole second of the sleeper's clock, on the calling thread, until
// wakeup is woken; one sleep a second. Each sleep aims at the next whole second, so a
// late wake-up does not delay the ticks after it, and a sleep that ends early sleeps
// the rest, so no tick comes before its second.
void tickEverySecond(const clocksource::Sleeper &sleeper, Wakeup &wakeup,
                     const std::function<void()> &tick);
