#pragma once

#include "utils/completer.h"

#include <QCoroTask>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

// One run of an operation at a time: a call while one runs waits for it instead of starting
// another. May be destroyed while a run is under way.
class SharedRun {
public:
    // Runs `operation`, or waits for the run under way and runs nothing.
    QCoro::Task<void> run(std::function<QCoro::Task<void>()> operation)
    {
        // The run may outlive its owner: past the first wait it touches only the state.
        const std::shared_ptr<State> state = m_state;
        if (state->running) {
            const Completer<bool> running = *state->running;
            co_await running.future();
            co_return;
        }
        Completer<bool> done;
        state->running = done;
        const quint64 number = ++state->runs;
        co_await operation();
        // A run forgotten meanwhile must not end the sharing of the one started after it.
        if (state->runs == number)
            state->running.reset();
        done.complete(true);
    }

    // The next call starts a new run; callers already waiting keep waiting for theirs.
    void forget() { m_state->running.reset(); }

private:
    struct State {
        std::optional<Completer<bool>> running;
        quint64 runs = 0;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace vantoro
