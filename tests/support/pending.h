#pragma once

#include "utils/completer.h"

#include <QCoroTask>

namespace vantoro::test {

// A task left running while the test goes on (it may wait on a virtual clock or a click);
// its outcome is read once it is done.
template<typename T>
class Pending {
public:
    explicit Pending(QCoro::Task<T> task) { static_cast<void>(run(std::move(task), m_outcome)); }

    [[nodiscard]] bool done() const { return m_outcome.isCompleted(); }
    [[nodiscard]] T value() const { return m_outcome.future().await_resume(); }

private:
    static QCoro::Task<void> run(QCoro::Task<T> task, Completer<T> outcome)
    {
        outcome.complete(co_await std::move(task));
    }

    Completer<T> m_outcome;
};

} // namespace vantoro::test
