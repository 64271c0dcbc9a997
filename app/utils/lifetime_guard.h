#pragma once

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>

namespace vantoro {

// The lifetime of an owner whose coroutines and connections outlast the calls that start
// them. A frame that resumes after the owner went learns so from its `Watch` and touches
// nothing of it; work the owner tracks is aborted when the owner goes, so nothing answers
// into it later. Declare the guard as the owner's last member, so that it goes first.
class LifetimeGuard {
    struct State;

public:
    // Taken by a frame before its first suspension.
    class Watch {
    public:
        [[nodiscard]] bool alive() const;

    private:
        friend class LifetimeGuard;
        explicit Watch(std::weak_ptr<const State> state);

        std::weak_ptr<const State> m_state;
    };

    // While it lives, the owner's end runs the `stop` it was made with.
    class Tracked {
    public:
        Tracked() = default;
        ~Tracked();
        Tracked(Tracked&& other) noexcept;
        Tracked& operator=(Tracked&& other) noexcept;
        Tracked(const Tracked&) = delete;
        Tracked& operator=(const Tracked&) = delete;

    private:
        friend class LifetimeGuard;
        Tracked(std::weak_ptr<State> state, quint64 id);
        void release();

        std::weak_ptr<State> m_state;
        quint64 m_id = 0;
    };

    LifetimeGuard();
    ~LifetimeGuard();
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    [[nodiscard]] Watch watch() const;
    [[nodiscard]] Tracked track(std::function<void()> stop);

private:
    std::shared_ptr<State> m_state;
};

} // namespace vantoro
