#include "platform/core/wakeup.h"

#include <chrono>

void Wakeup::wake()
{
    {
        const std::lock_guard lock(mutex_);
        woken_ = true;
    }
    cv_.notify_all();
}

bool Wakeup::woken() const
{
    const std::lock_guard lock(mutex_);
    return woken_;
}

bool Wakeup::sleepFor(qint64 msecs)
{
    std::unique_lock lock(mutex_);
    // A steady wait: setting the wall clock neither stretches nor cuts it.
    return cv_.wait_for(lock, std::chrono::milliseconds(msecs), [this] { return woken_; });
}
