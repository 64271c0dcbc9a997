/*
 * Simulates time with a millisecond counter and a map of timers that move only when advance() is
 * called. One-shot and repeating timers share that map, and sleepFor is a one-shot timer that
 * completes an awaited future. The clock owns the state; timer handles hold it weakly, so a handle
 * may outlive the clock.
 */
#include "support/virtual_clock.h"

#include "utils/completer.h"

#include <algorithm>

namespace vantoro::test {

namespace {

class VirtualTimerHandle final : public TimerHandle {
public:
    VirtualTimerHandle(std::weak_ptr<void> state, std::function<void()> stop)
        : m_state(std::move(state))
        , m_stop(std::move(stop))
    {
    }
    // Dropping the handle is what stops a timer, so a caller must keep it for as long as the timer
    // should run.
    ~VirtualTimerHandle() override
    {
        if (!m_state.expired())
            m_stop();
    }

private:
    std::weak_ptr<void> m_state;
    std::function<void()> m_stop;
};

} // namespace

VirtualClock::VirtualClock(QDateTime start)
    : m_start(std::move(start))
    , m_state(std::make_shared<State>())
{
}

QDateTime VirtualClock::now() const
{
    return m_start.addMSecs(m_state->elapsedMs);
}

qint64 VirtualClock::elapsedMs() const
{
    return m_state->elapsedMs;
}

QCoro::Task<void> VirtualClock::sleepFor(std::chrono::milliseconds delay)
{
    Completer<bool> woken;
    // The handle lives in the coroutine's frame, so destroying a suspended sleep also removes its
    // timer. Even a zero delay waits for the next advance().
    const auto timer = startTimer(delay, false, [woken]() mutable { woken.complete(true); });
    co_await woken.future();
}

std::unique_ptr<TimerHandle> VirtualClock::startTimer(std::chrono::milliseconds interval, bool repeating,
                                                      std::function<void()> callback)
{
    const quint64 id = ++m_state->nextId;
    // A repeating timer with interval 0 would stay due at the same moment and keep advance()
    // looping forever, hence the minimum of 1 ms.
    const qint64 intervalMs = std::max<qint64>(interval.count(), repeating ? 1 : 0);
    m_state->timers.emplace(id, Timer{m_state->elapsedMs + intervalMs, intervalMs, repeating, std::move(callback)});
    std::weak_ptr<State> weak = m_state;
    return std::make_unique<VirtualTimerHandle>(weak, [weak, id] {
        if (auto state = weak.lock())
            state->timers.erase(id);
    });
}

void VirtualClock::advance(std::chrono::milliseconds step)
{
    const qint64 target = m_state->elapsedMs + step.count();
    for (;;) {
        // Of timers due at the same moment, min_element gives the first in the map, which is the
        // one with the lowest id and so the one started earliest.
        auto next = std::min_element(m_state->timers.begin(), m_state->timers.end(),
                                     [](const auto& a, const auto& b) { return a.second.dueMs < b.second.dueMs; });
        if (next == m_state->timers.end() || next->second.dueMs > target)
            break;
        // Time moves to the due moment before the callback runs. With a 10 ms repeating timer,
        // advance(25) from 0 fires at 10 and 20 and ends at 25.
        m_state->elapsedMs = next->second.dueMs;
        // The callback may stop or start timers, this one included.
        auto callback = next->second.callback;
        // Rescheduling or erasing happens before the callback, which may itself erase the entry
        // and leave the iterator dangling.
        if (next->second.repeating)
            next->second.dueMs += next->second.intervalMs;
        else
            m_state->timers.erase(next);
        callback();
    }
    m_state->elapsedMs = target;
}

int VirtualClock::pendingTimers() const
{
    return static_cast<int>(m_state->timers.size());
}

} // namespace vantoro::test
