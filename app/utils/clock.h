#pragma once

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace vantoro {

// A running timer; destroying the handle stops it.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;

protected:
    TimerHandle() = default;
};

// The time source of logic whose outcome depends on time, so tests can drive it.
class Clock {
public:
    Clock() = default;
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    [[nodiscard]] virtual QDateTime now() const = 0;
    // Monotonic milliseconds, for measuring spans.
    [[nodiscard]] virtual qint64 elapsedMs() const = 0;
    [[nodiscard]] virtual QCoro::Task<void> sleepFor(std::chrono::milliseconds delay) = 0;
    // Calls `callback` after `interval`, and then every `interval` when `repeating`.
    [[nodiscard]] virtual std::unique_ptr<TimerHandle> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                                  std::function<void()> callback)
        = 0;

    // Expires with the clock. Work that can outlive the app (a close the host answers after
    // the app's services are gone) checks it before it uses the clock again.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

// The wall clock and Qt's timers.
class SystemClock final : public Clock {
public:
    SystemClock();

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] qint64 elapsedMs() const override;
    [[nodiscard]] QCoro::Task<void> sleepFor(std::chrono::milliseconds delay) override;
    [[nodiscard]] std::unique_ptr<TimerHandle> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                          std::function<void()> callback) override;

private:
    std::chrono::steady_clock::time_point m_origin;
};

} // namespace vantoro
