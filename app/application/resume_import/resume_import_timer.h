#pragma once

#include "utils/clock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace vantoro {

// Runs `fire` once after `delay`, replacing the timer `slot` held. The slot is empty again
// before `fire` runs, so `fire` may start the next timer of its kind in it.
inline void startResumeImportTimer(Clock& clock, std::unique_ptr<TimerHandle>& slot, std::chrono::milliseconds delay,
                                   std::function<void()> fire)
{
    slot = clock.startTimer(delay, false, [&slot, fire = std::move(fire)] {
        const auto running = std::move(slot);
        fire();
    });
}

} // namespace vantoro
