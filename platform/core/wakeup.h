#pragma once
// Ends a thread's sleep from another thread, once and for all: after wake() every sleep
// of the sleeping thread returns at once, so the thread can be joined without waiting.
#include <QtGlobal>
#include <condition_variable>
#include <mutex>

class Wakeup {
public:
    // From any thread.
    void wake();
    bool woken() const;
    // Sleeps for msecs milliseconds, or less when woken; true once woken.
    bool sleepFor(qint64 msecs);

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;
};
