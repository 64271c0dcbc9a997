#pragma once

#include "utils/clock.h"
#include "utils/completer.h"

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace vantoro {

// Release steps (close a socket, stop a source) that a session waits for only briefly: a
// step that takes longer runs on in the background and is counted until it ends. Copies
// share the count.
class OwnedCleanups {
public:
    static constexpr std::chrono::seconds kWait{2};

    // `clock` must outlive every step.
    explicit OwnedCleanups(Clock& clock);

    // Waits for `step` at most `kWait`.
    [[nodiscard]] QCoro::Task<void> run(QCoro::Task<void> step) const;
    // Lets `step` run without waiting for it.
    void start(QCoro::Task<void> step) const;
    // Waits at most `kWait` for `running` to complete; it is not completed by the time-out.
    [[nodiscard]] QCoro::Task<void> waitAtMost(Completer<bool> running) const;
    [[nodiscard]] int running() const { return *m_running; }

private:
    [[nodiscard]] Completer<bool> track(QCoro::Task<void> step) const;

    Clock* m_clock;
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};

} // namespace vantoro
