#pragma once

#include "utils/clock.h"

namespace vantoro::bench {

// A clock whose timers never fire, so only the work a benchmark asks for is measured.
class IdleClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return {}; }
    [[nodiscard]] qint64 elapsedMs() const override { return 0; }
    [[nodiscard]] QCoro::Task<void> sleepFor(std::chrono::milliseconds) override { co_return; }
    [[nodiscard]] std::unique_ptr<TimerHandle> startTimer(std::chrono::milliseconds, bool,
                                                          std::function<void()>) override
    {
        return std::make_unique<IdleTimer>();
    }

private:
    class IdleTimer final : public TimerHandle { };
};

} // namespace vantoro::bench
