/*
 * Tells coroutines and callbacks whether their owner is gone, and runs the registered stops when
 * it goes. The guard owns the shared state, while watches and tracked handles hold weak references
 * that may outlive it. The state has no mutex, so a guard and its handles belong on one thread.
 */
#include "utils/lifetime_guard.h"

#include <utility>

namespace vantoro {

struct LifetimeGuard::State {
    bool alive = true;
    quint64 nextId = 0;
    std::map<quint64, std::function<void()>> stops;
};

LifetimeGuard::Watch::Watch(std::weak_ptr<const State> state)
    : m_state(std::move(state))
{
}

bool LifetimeGuard::Watch::alive() const
{
    // The state still exists while the guard's destructor runs the stops, so a successful lock
    // alone does not mean alive.
    const auto state = m_state.lock();
    return state && state->alive;
}

LifetimeGuard::Tracked::Tracked(std::weak_ptr<State> state, quint64 id)
    : m_state(std::move(state))
    , m_id(id)
{
}

LifetimeGuard::Tracked::~Tracked()
{
    release();
}

LifetimeGuard::Tracked::Tracked(Tracked&& other) noexcept
    : m_state(std::exchange(other.m_state, {}))
    , m_id(other.m_id)
{
}

LifetimeGuard::Tracked& LifetimeGuard::Tracked::operator=(Tracked&& other) noexcept
{
    if (this != &other) {
        // The replaced registration must go first, or its stop would stay in the map with no
        // handle left to remove it.
        release();
        m_state = std::exchange(other.m_state, {});
        m_id = other.m_id;
    }
    return *this;
}

void LifetimeGuard::Tracked::release()
{
    // Emptying the reference makes a second release do nothing; once the guard is gone, the lock
    // fails and there is nothing to erase.
    if (const auto state = std::exchange(m_state, {}).lock())
        state->stops.erase(m_id);
}

LifetimeGuard::LifetimeGuard()
    : m_state(std::make_shared<State>())
{
}

LifetimeGuard::~LifetimeGuard()
{
    // Frames that a stop resumes at once must already see the owner gone.
    m_state->alive = false;
    // The map is moved out before the loop, so a stop that destroys its `Tracked` erases from the
    // emptied map and not from the one being walked.
    for (auto& [id, stop] : std::exchange(m_state->stops, {}))
        stop();
}

LifetimeGuard::Watch LifetimeGuard::watch() const
{
    return Watch(m_state);
}

LifetimeGuard::Tracked LifetimeGuard::track(std::function<void()> stop)
{
    const quint64 id = ++m_state->nextId;
    m_state->stops.emplace(id, std::move(stop));
    return Tracked(m_state, id);
}

} // namespace vantoro
