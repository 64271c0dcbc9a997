/*
 * Runs release steps so that they can outlast the wait for them. Each step is wrapped to raise a
 * shared count before it begins and lower it when it ends. Waiting is a separate layer with a time
 * limit, which bounds the caller's wait and not the step.
 */
#include "application/interview/owned_cleanups.h"

#include "utils/deadline.h"
#include "utils/run_tracked.h"

namespace vantoro {

namespace {

// Holds its own share of the count, so a step may finish after every `OwnedCleanups` copy is gone.
QCoro::Task<bool> countedUntilDone(QCoro::Task<void> step, std::shared_ptr<int> running)
{
    co_await std::move(step);
    --*running;
    co_return true;
}

QCoro::Task<void> relay(Completer<bool> from, Completer<bool> to)
{
    to.complete(co_await from.future());
}

QCoro::Task<void> waitBounded(Completer<bool> done, Clock* clock)
{
    co_await awaitWithDeadline(std::move(done), *clock, OwnedCleanups::kWait, false);
}

} // namespace

OwnedCleanups::OwnedCleanups(Clock& clock)
    : m_clock(&clock)
{
}

Completer<bool> OwnedCleanups::track(QCoro::Task<void> step) const
{
    ++*m_running;
    return runTracked(countedUntilDone(std::move(step), m_running));
}

QCoro::Task<void> OwnedCleanups::run(QCoro::Task<void> step) const
{
    return waitBounded(track(std::move(step)), m_clock);
}

QCoro::Task<void> OwnedCleanups::waitAtMost(Completer<bool> running) const
{
    // The deadline gets a completer made for this wait, so a time-out leaves the caller's
    // `running` open.
    const Completer<bool> observed;
    static_cast<void>(relay(std::move(running), observed));
    return waitBounded(observed, m_clock);
}

void OwnedCleanups::start(QCoro::Task<void> step) const
{
    static_cast<void>(track(std::move(step)));
}

} // namespace vantoro
