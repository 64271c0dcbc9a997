#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vantoro {

// A value that arrives later, awaited by coroutines. The first `complete` wins; later
// ones are ignored, which makes it the meeting point of a race (a reply against a deadline).
template<typename T>
class Completer {
    struct State {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    Completer()
        : m_state(std::make_shared<State>())
    {
    }

    [[nodiscard]] bool isCompleted() const { return m_state->value.has_value(); }

    // Returns false when a value was already there.
    bool complete(T value)
    {
        if (m_state->value)
            return false;
        m_state->value.emplace(std::move(value));
        // A resumed waiter may drop the last completer; the state must outlive the loop.
        auto state = m_state;
        for (auto waiter : std::exchange(state->waiters, {}))
            waiter.resume();
        return true;
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
        }
        [[nodiscard]] bool await_ready() const noexcept { return m_state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) { m_state->waiters.push_back(waiter); }
        T await_resume() const { return *m_state->value; }

    private:
        std::shared_ptr<State> m_state;
    };

    // Every awaiter receives a copy of the value.
    [[nodiscard]] Awaiter future() const { return Awaiter(m_state); }

private:
    std::shared_ptr<State> m_state;
};

} // namespace vantoro
