#pragma once

#include "utils/completer.h"
#include "utils/run_tracked.h"

#include <QCoroTask>

namespace vantoro::test {

// A task that may wait on the virtual clock: its outcome is read once the clock moved on.
template<typename T>
class Pending {
public:
    explicit Pending(QCoro::Task<T> task)
        : m_outcome(runTracked(std::move(task)))
    {
    }

    [[nodiscard]] bool done() const { return m_outcome.isCompleted(); }
    [[nodiscard]] T value() const { return m_outcome.future().await_resume(); }

private:
    Completer<T> m_outcome;
};

// A task without a value, as one with a value, so it fits `Pending`.
inline QCoro::Task<bool> finished(QCoro::Task<void> task)
{
    co_await std::move(task);
    co_return true;
}

} // namespace vantoro::test
