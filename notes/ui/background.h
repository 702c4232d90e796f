#pragma once
// Work handed to Qt's thread pool, its result delivered as a future: for the notes' long
// jobs (a search, writing the kept notes) that must not hold up typing.
#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <memory>

// Runs work() on a pool thread; work must touch nothing the GUI thread may change.
template <typename Work>
auto inBackground(Work work) -> QFuture<decltype(work())>
{
    using Result = decltype(work());
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}
