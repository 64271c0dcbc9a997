#pragma once

#include "utils/clock.h"
#include "utils/completer.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace vantoro {

namespace detail {

template<typename T>
QCoro::Task<T> awaitBeforeDeadline(Completer<T> outcome, std::unique_ptr<TimerHandle> deadline)
{
    T value = co_await outcome.future();
    deadline.reset(); // the race is over either way
    co_return value;
}

} // namespace detail

// The value `outcome` receives, or `fallback` when `limit` passes on `clock` first. Whoever
// would complete `outcome` late is not stopped; its value is ignored.
template<typename T>
QCoro::Task<T> awaitWithDeadline(Completer<T> outcome, Clock& clock, std::chrono::milliseconds limit, T fallback)
{
    auto deadline = clock.startTimer(
        limit, false, [outcome, fallback = std::move(fallback)]() mutable { outcome.complete(std::move(fallback)); });
    return detail::awaitBeforeDeadline(std::move(outcome), std::move(deadline));
}

} // namespace vantoro
