/*
 * Holds a replaceable source of the current time; while no function is set, now falls back to the
 * system clock.
 */
#include "platform/clocksource.h"

namespace {
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> fn;
    return fn;
}
}  // namespace

namespace clocksource {

QDateTime now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

void set(std::function<QDateTime()> fn)
{
    source() = std::move(fn);
}

}  // namespace clocksource
