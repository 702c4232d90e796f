#include "platform/core/secondtimer.h"

#include "platform/core/clocksource.h"

namespace {
// Past the second by a little, so that a timer that fires a millisecond early still
// finds the new second.
constexpr int kPastTheSecond = 2;
}  // namespace

SecondTimer::SecondTimer(QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SecondTimer::fire);
}

void SecondTimer::start()
{
    timer_.start(1000 - clocksource::now().time().msec() + kPastTheSecond);
}

void SecondTimer::stop()
{
    timer_.stop();
}

void SecondTimer::fire()
{
    start();  // first, so the tick's handler may stop it
    Q_EMIT timeout();
}
