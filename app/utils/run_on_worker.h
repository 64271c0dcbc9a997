#pragma once

#include "utils/completer.h"

#include <QCoreApplication>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>
#include <type_traits>
#include <utility>

namespace vantoro {

// Runs `work` on Qt's worker pool and completes the returned value on the main thread. The
// value travels by a queued call to the application object, which outlives every worker (it
// waits for the pool before it goes): the worker never looks at an object of its caller,
// and a caller that may be destroyed meanwhile checks its own lifetime after the await.
template<typename Work>
Completer<std::invoke_result_t<Work&>> runOnWorker(Work work)
{
    using Value = std::invoke_result_t<Work&>;
    Completer<Value> done;
    // Optional because a future's value needs an empty state.
    QtConcurrent::run([work = std::move(work)]() mutable { return std::optional<Value>(work()); })
        .then(QCoreApplication::instance(),
              [done](std::optional<Value> value) mutable { done.complete(std::move(*value)); });
    return done;
}

} // namespace vantoro
