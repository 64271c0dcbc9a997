/*
 * Counts each start, logs the flush flag of each stop, and lets the test suspend either until it
 * is released. The running flag changes only after the hold, so status() reports the old state
 * while a call waits.
 */
#include "support/scripted_audio_source.h"

namespace vantoro::test {

ScriptedAudioSource::~ScriptedAudioSource()
{
    releaseStart();
    releaseStop();
}

InterviewAudioSourceStatus ScriptedAudioSource::status() const
{
    return m_running ? InterviewAudioSourceStatus::capturing() : InterviewAudioSourceStatus::idle();
}

QCoro::Task<Result<void>> ScriptedAudioSource::start()
{
    ++m_starts;
    if (holdStart) {
        m_heldStart.emplace();
        const Completer<bool> held = *m_heldStart;
        co_await held.future();
    }
    // Checked after the hold, so a test can still set or clear the failure while start is waiting.
    if (startFailure)
        co_return Error{*startFailure};
    m_running = true;
    co_return Ok{};
}

QCoro::Task<Result<void>> ScriptedAudioSource::stop(bool flush)
{
    m_stops.append(flush);
    if (holdStop) {
        m_heldStop.emplace();
        const Completer<bool> held = *m_heldStop;
        co_await held.future();
    }
    m_running = false;
    co_return Ok{};
}

void ScriptedAudioSource::releaseStart()
{
    if (auto held = std::exchange(m_heldStart, std::nullopt))
        held->complete(true);
}

void ScriptedAudioSource::releaseStop()
{
    if (auto held = std::exchange(m_heldStop, std::nullopt))
        held->complete(true);
}

} // namespace vantoro::test
