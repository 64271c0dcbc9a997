/*
 * Bridges coroutines to plain blocking code. A driver coroutine awaits the task, stores its value
 * or exception in objects on the caller's stack, sets the done flag and quits the loop; the caller
 * then reads what was stored.
 */
#pragma once

#include <QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace vantoro::test {

namespace detail {

struct Outcome {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr fault;
};

template<typename T>
QCoro::Task<void> drive(QCoro::Task<T> task, Outcome* outcome, std::optional<T>* value)
{
    try {
        value->emplace(co_await task);
    } catch (...) {
        outcome->fault = std::current_exception();
    }
    outcome->done = true;
    outcome->loop.quit();
}

// A separate overload, since std::optional<void> does not exist.
inline QCoro::Task<void> drive(QCoro::Task<void> task, Outcome* outcome)
{
    try {
        co_await task;
    } catch (...) {
        outcome->fault = std::current_exception();
    }
    outcome->done = true;
    outcome->loop.quit();
}

} // namespace detail

// Runs a task to completion on a nested event loop and hands back its value; a fault the
// task raised is raised here.
template<typename T>
T runTask(QCoro::Task<T> task)
{
    detail::Outcome outcome;
    if constexpr (std::is_void_v<T>) {
        auto runner = detail::drive(std::move(task), &outcome);
        // A task that never suspended has already called quit() by now; exec() would start afresh
        // and wait for a quit that has passed.
        if (!outcome.done)
            outcome.loop.exec();
        if (outcome.fault)
            std::rethrow_exception(outcome.fault);
    } else {
        std::optional<T> value;
        auto runner = detail::drive(std::move(task), &outcome, &value);
        if (!outcome.done)
            outcome.loop.exec();
        if (outcome.fault)
            std::rethrow_exception(outcome.fault);
        // Without a fault, drive() has filled the value.
        return std::move(*value);
    }
}

} // namespace vantoro::test
