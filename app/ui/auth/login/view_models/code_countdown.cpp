/*
 * Counts down through single one-second waits, each started by the tick before it. The held wait
 * handle doubles as the running flag, so it must be empty whenever no wait is pending.
 */
#include "code_countdown.h"

namespace vantoro {

CodeCountdown::CodeCountdown(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

CodeCountdown::~CodeCountdown() = default;

void CodeCountdown::setRemainingSeconds(int seconds)
{
    if (m_remainingSeconds == seconds)
        return;
    m_remainingSeconds = seconds;
    emit changed();
}

void CodeCountdown::start(bool reset)
{
    if (reset)
        setRemainingSeconds(kSeconds);
    if (running())
        return;
    waitOneSecond();
}

void CodeCountdown::waitOneSecond()
{
    m_wait = m_clock.startTimer(kStep, false, [this] { tick(); });
}

void CodeCountdown::tick()
{
    // The wait that called us is over; a new one starts only while seconds remain.
    const std::unique_ptr<TimerHandle> finished = std::move(m_wait);
    if (m_remainingSeconds <= 0)
        return;
    setRemainingSeconds(m_remainingSeconds - 1);
    // At 1 the tick sets 0 and starts no further wait, so counting from 60 takes 60 ticks.
    if (m_remainingSeconds > 0)
        waitOneSecond();
}

} // namespace vantoro
