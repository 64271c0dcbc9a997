/*
 * Hands out one turn at a time in order of arrival. next() grants it at once when the queue is
 * idle and otherwise waits on a Completer, which the holder's Turn completes when it is destroyed.
 * Turns keep only a weak reference to the state, so one that outlives the queue passes nothing on.
 */
#include "screenshot/turn_queue.h"

#include "utils/completer.h"

#include <deque>

namespace vantoro::host {

struct TurnQueue::State {
    bool busy = false;
    std::deque<Completer<bool>> waiting;
};

TurnQueue::Turn::Turn(std::weak_ptr<State> state)
    : m_state(std::move(state))
{
}

TurnQueue::Turn::Turn(Turn&& other) noexcept
    : m_state(std::exchange(other.m_state, {}))
{
}

TurnQueue::Turn& TurnQueue::Turn::operator=(Turn&& other) noexcept
{
    if (this != &other) {
        // The turn held so far is handed on before it is overwritten; otherwise its waiters would
        // never resume.
        pass();
        m_state = std::exchange(other.m_state, {});
    }
    return *this;
}

TurnQueue::Turn::~Turn()
{
    pass();
}

void TurnQueue::Turn::pass()
{
    // Empties m_state, so a turn is passed on once and a moved-from one does nothing.
    const auto state = std::exchange(m_state, {}).lock();
    if (!state)
        return;
    if (state->waiting.empty()) {
        state->busy = false;
        return;
    }
    // busy stays true during the handover, so a newcomer queues up instead of overtaking the
    // waiter.
    Completer<bool> next = std::move(state->waiting.front());
    state->waiting.pop_front();
    next.complete(true);
}

TurnQueue::TurnQueue()
    : m_state(std::make_shared<State>())
{
}

TurnQueue::~TurnQueue()
{
    for (Completer<bool>& waiter : std::exchange(m_state->waiting, {}))
        waiter.complete(false);
}

QCoro::Task<std::optional<TurnQueue::Turn>> TurnQueue::next()
{
    if (!m_state->busy) {
        m_state->busy = true;
        co_return Turn(m_state);
    }
    Completer<bool> granted;
    m_state->waiting.push_back(granted);
    // A waiter resumed after the queue went touches nothing of it.
    const std::weak_ptr<State> state = m_state;
    if (!co_await granted.future())
        co_return std::nullopt;
    co_return Turn(state);
}

} // namespace vantoro::host
