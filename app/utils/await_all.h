#pragma once

#include <QCoroTask>

#include <vector>

namespace vantoro {

// Waits for every step. Tasks start when they are made, so the steps already run side by side.
inline QCoro::Task<void> awaitAll(std::vector<QCoro::Task<void>> steps)
{
    for (QCoro::Task<void>& step : steps)
        co_await std::move(step);
}

// A step with nothing to wait for.
inline QCoro::Task<void> nothingToAwait()
{
    co_return;
}

// The same work, its value dropped.
template<typename T>
QCoro::Task<void> discardValue(QCoro::Task<T> task)
{
    static_cast<void>(co_await std::move(task));
}

} // namespace vantoro
