#pragma once

#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/deadline.h"
#include "utils/result.h"
#include "utils/run_tracked.h"
#include "utils/timeout_exception.h"

#include <QCoroTask>

#include <algorithm>
#include <chrono>
#include <optional>

namespace vantoro {

// Waits for an operation that is already running, at most `limit` and never past `deadlineMs`
// (monotonic, on `clock`). A late operation keeps running unobserved.
template<typename T>
QCoro::Task<Result<T>> microphoneBoundedWait(Clock* clock, Completer<Result<T>> operation, QString step,
                                             std::chrono::milliseconds limit, std::optional<qint64> deadlineMs)
{
    std::chrono::milliseconds wait = limit;
    if (deadlineMs) {
        const qint64 remainingMs = *deadlineMs - clock->elapsedMs();
        if (remainingMs <= 0) {
            const QString message = u"Microphone "_qs + step + u" exceeded recovery deadline"_qs;
            co_return Error{makeFailure<TimeoutException>(message)};
        }
        wait = std::min(limit, std::chrono::milliseconds(remainingMs));
    }
    const QString message = u"Microphone "_qs + step + u" timed out"_qs;
    Result<T> timedOut = Error{makeFailure<TimeoutException>(message, wait)};
    co_return co_await awaitWithDeadline(std::move(operation), *clock, wait, std::move(timedOut));
}

} // namespace vantoro
