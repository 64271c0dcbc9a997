#pragma once

#include "utils/completer.h"

#include <QCoroTask>

#include <utility>

namespace vantoro::host {

// Lets asynchronous operations run one at a time, in the order they asked for their turn.
class SerialTaskQueue {
public:
    // Held while an operation runs; the next one starts when it goes.
    class Turn {
    public:
        explicit Turn(Completer<bool> done)
            : m_done(std::move(done))
        {
        }
        ~Turn()
        {
            if (m_owned)
                m_done.complete(true);
        }
        Turn(Turn&& other) noexcept
            : m_done(other.m_done)
            , m_owned(std::exchange(other.m_owned, false))
        {
        }
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        Completer<bool> m_done;
        bool m_owned = true;
    };

    SerialTaskQueue() { m_last.complete(true); }

    // Resolves once every turn asked for before this one is over.
    [[nodiscard]] QCoro::Task<Turn> turn()
    {
        const Completer<bool> previous = std::exchange(m_last, Completer<bool>());
        Turn mine(m_last);
        co_await previous.future();
        co_return mine;
    }

private:
    Completer<bool> m_last;
};

} // namespace vantoro::host
