#pragma once

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantoro::host {

// Lets asynchronous work run one piece at a time, in the order it asked.
class TurnQueue {
    struct State;

public:
    // Held while the work runs; letting it go hands the turn to the next in line.
    class Turn {
    public:
        ~Turn();
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&& other) noexcept;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        friend class TurnQueue;
        explicit Turn(std::weak_ptr<State> state);
        void pass();

        std::weak_ptr<State> m_state;
    };

    TurnQueue();
    // Work still waiting learns that its turn never comes.
    ~TurnQueue();
    TurnQueue(const TurnQueue&) = delete;
    TurnQueue& operator=(const TurnQueue&) = delete;

    // None when the queue went before the turn came.
    [[nodiscard]] QCoro::Task<std::optional<Turn>> next();

private:
    std::shared_ptr<State> m_state;
};

} // namespace vantoro::host
