#pragma once

#include "utils/clock.h"

#include <map>
#include <memory>

namespace vantoro::test {

// A clock that stands still until the test moves it. Timers due within a step fire in
// order of their due time, each at its own moment.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC));

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] qint64 elapsedMs() const override;
    [[nodiscard]] QCoro::Task<void> sleepFor(std::chrono::milliseconds delay) override;
    [[nodiscard]] std::unique_ptr<TimerHandle> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                          std::function<void()> callback) override;

    void advance(std::chrono::milliseconds step);
    [[nodiscard]] int pendingTimers() const;

private:
    struct Timer {
        qint64 dueMs;
        qint64 intervalMs;
        bool repeating;
        std::function<void()> callback;
    };
    struct State {
        qint64 elapsedMs = 0;
        quint64 nextId = 0;
        std::map<quint64, Timer> timers;
    };

    QDateTime m_start;
    std::shared_ptr<State> m_state;
};

} // namespace vantoro::test
