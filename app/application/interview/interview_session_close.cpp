// Closing a session and disposing the coordinator, every release step within a bounded wait.

#include "application/interview/interview_session_coordinator.h"
#include "application/interview/session_release_steps.h"
#include "application/phone_relay/close_relay_client.h"
#include "data/services/interview_session/interview_session_transport.h"
#include "platform/audio/interview_audio_source.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "utils/await_all.h"
#include "utils/clock.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace vantoro {

QCoro::Task<void> InterviewSessionCoordinator::close(bool flushAudio, std::optional<quint64> expectedGeneration,
                                                     const InterviewSessionTransport* expectedServerTransport)
{
    // The expectations matter when a close would begin. Once one is running, it may already have
    // detached the transport, so the caller skips the comparison and joins it.
    if (!m_closeInProgress) {
        if (expectedServerTransport && expectedServerTransport != m_transport.get())
            return nothingToAwait();
        if (expectedGeneration && *expectedGeneration != m_serverGeneration)
            return nothingToAwait();
    }
    return beginClose(flushAudio, true, true);
}

// The first caller's flags decide how the close runs; later callers just wait for the same end. A
// dispose that meets a running close therefore does not switch off its flush or its notification.
QCoro::Task<void> InterviewSessionCoordinator::beginClose(bool flush, bool notify, bool stopMicrophone)
{
    if (!m_closeInProgress) {
        const quint64 closeGeneration = ++m_operationGeneration;
        m_lifecycleState = InterviewSessionLifecycleState::stopping;
        if (m_pendingStart)
            m_pendingStart->cancel->raise();
        // Set before the call below, which runs up to its first suspension at once and reads the
        // completer from here.
        m_closeInProgress = CloseInProgress{.generation = closeGeneration, .done = {}};
        static_cast<void>(closeCurrentResources(closeGeneration, flush, notify, stopMicrophone));
    }
    // The close may already be over: it can finish without waiting for anything.
    Completer<bool> done = m_closeInProgress ? m_closeInProgress->done : Completer<bool>();
    // A close that is already over has cleared its record, so the fresh completer is completed
    // here; otherwise the caller would wait forever.
    if (!m_closeInProgress)
        done.complete(true);
    // The completer is a parameter, not a capture: parameters are kept in the coroutine's frame,
    // while captures would die with the temporary lambda.
    return [](Completer<bool> closed) -> QCoro::Task<void> { co_await closed.future(); }(done);
}

// Works in a fixed order: stop the microphone, detach the members, release the resources together,
// wait for a cancelled start, then report idle. The coordinator may be destroyed at an await, so
// what later steps need is copied first and members are touched after an await only if `self` is
// still set.
QCoro::Task<void> InterviewSessionCoordinator::closeCurrentResources(quint64 closeGeneration, bool flush, bool notify,
                                                                     bool stopMicrophone)
{
    const QPointer<InterviewSessionCoordinator> self(this);
    // The app may go while a step waits; what is left then must not start timers on its clock.
    const std::weak_ptr<const void> clock = m_clock.lifetime();
    // Copied: the release steps may outlive the coordinator.
    const OwnedCleanups cleanups = m_cleanups;
    const std::shared_ptr<MobileMicrophoneAudioSource> microphone = m_sources.microphone;
    Completer<bool> done = m_closeInProgress->done;
    const Transport transport = m_transport;
    const Relay relay = m_relay;
    // Taken out of the member, so closing this client is now the job of this close alone.
    std::optional<PendingRelay> pendingRelay = std::exchange(m_pendingRelay, std::nullopt);
    std::optional<Completer<bool>> pendingStart;
    if (m_pendingStart)
        pendingStart = m_pendingStart->finished;

    if (transport)
        m_callbacks.onSessionClosing();
    // While the transport is still current, so the microphone's last audio reaches the server.
    if (stopMicrophone)
        co_await stopMicrophoneRecording(flush && transport, true);

    std::vector<QCoro::Task<void>> steps;
    if (self && !clock.expired()) {
        // Another transport may have been committed while the microphone stopped. That one stays;
        // the one seen at the start is closed below either way.
        if (transport && m_transport == transport) {
            ++m_serverGeneration;
            m_transport.reset();
            m_serverEvents.cancel();
            m_diagnosticsTimer.reset();
        }
        if (relay && m_relay == relay) {
            ++m_pcRelayGeneration;
            m_relay.reset();
            m_relayPackets.cancel();
        }
        // A newer operation raises the number and keeps the id. With the id gone, the next commit
        // starts its counters afresh.
        if (closeGeneration == m_operationGeneration)
            m_clientSessionId.reset();
        steps.push_back(stopDesktopAudioSource(flush));
    }
    // Works on the local copy, outside the checks above, so the placeholder is cancelled even when
    // the coordinator or the clock is gone.
    if (pendingRelay)
        pendingRelay->placeholder.cancel();
    if (!clock.expired()) {
        if (transport)
            steps.push_back(cleanups.run(closeSessionTransport(transport)));
        if (relay)
            steps.push_back(cleanups.run(closeRelayClient(relay)));
        if (pendingRelay)
            steps.push_back(cleanups.run(closeRelayClient(pendingRelay->client)));
        if (stopMicrophone)
            steps.push_back(cleanups.run(closeMicrophoneRecorder(microphone)));
    }
    co_await awaitAll(std::move(steps));
    // Gives the cancelled start a bounded time to unwind before the session is called idle.
    if (pendingStart && !clock.expired())
        co_await cleanups.waitAtMost(*pendingStart);

    if (self) {
        // The state and the record are settled before the callback, and the completer comes last,
        // so listeners and waiting callers see a finished close.
        if (closeGeneration == m_operationGeneration)
            m_lifecycleState = InterviewSessionLifecycleState::idle;
        if (m_closeInProgress && m_closeInProgress->generation == closeGeneration)
            m_closeInProgress.reset();
        if (notify)
            m_callbacks.onStateChanged();
    }
    done.complete(true);
}

QCoro::Task<bool> InterviewSessionCoordinator::stopMicrophoneRecording(bool flush, bool announce)
{
    const QPointer<InterviewSessionCoordinator> self(this);
    const std::shared_ptr<MobileMicrophoneAudioSource> microphone = m_sources.microphone;
    const Result<void> stopped = co_await microphone->stop(flush);
    if (!self)
        co_return stopped.ok() != nullptr;
    if (announce)
        m_callbacks.onRecordingChanged(false);
    // Cancelled after the stop, unlike the desktop's packets, so audio flushed by stopping still
    // has its listener.
    m_microphonePackets.cancel();
    co_return stopped.ok() != nullptr;
}

QCoro::Task<void> InterviewSessionCoordinator::stopDesktopAudioSource(bool flush)
{
    // Packets the source flushes while stopping are not sent: their listener is gone first.
    m_desktopPackets.cancel();
    m_desktopNotices.cancel();
    // The exchange lets one call retire an active source; a repeated call finds the flag down and
    // has nothing to do.
    if (std::exchange(m_desktopAudioActive, false))
        return retireDesktopAudioSource(flush);
    return nothingToAwait();
}

// Callers share one retirement and wait for it a bounded time; a slow stop goes on in the
// background after that wait runs out.
QCoro::Task<void> InterviewSessionCoordinator::retireDesktopAudioSource(bool flush)
{
    if (!m_desktopRetirement) {
        const Completer<bool> retirement;
        // Remembered before it is started, because a stop that finishes at once clears it again.
        // Set afterwards, it would leave a finished retirement on record and block the next one.
        m_desktopRetirement = retirement;
        m_cleanups.start(runDesktopRetirement(m_sources.desktop, flush, retirement));
    }
    if (!m_desktopRetirement)
        return nothingToAwait();
    return m_cleanups.waitAtMost(*m_desktopRetirement);
}

QCoro::Task<void> InterviewSessionCoordinator::runDesktopRetirement(std::shared_ptr<InterviewAudioSource> desktop,
                                                                    bool flush, Completer<bool> ended)
{
    const QPointer<InterviewSessionCoordinator> self(this);
    // A failed stop ends the retirement just as a successful one does. The source is held by the
    // parameter, so it outlives the coordinator if need be.
    static_cast<void>(co_await desktop->stop(flush));
    // Only one retirement runs at a time, so the one remembered is this one.
    if (self)
        m_desktopRetirement.reset();
    ended.complete(true);
}

QCoro::Task<void> InterviewSessionCoordinator::dispose()
{
    // Set first, so health events that arrive while the close waits are ignored.
    m_disposed = true;
    const QPointer<InterviewSessionCoordinator> self(this);
    const std::shared_ptr<MobileMicrophoneAudioSource> microphone = m_sources.microphone;
    const std::weak_ptr<const void> clock = m_clock.lifetime();
    // The close leaves the microphone alone, as it is disposed below, and it does not call back
    // about the state.
    co_await beginClose(false, false, false);
    if (self) {
        m_microphonePackets.cancel();
        m_microphoneHealth.cancel();
    }
    // Once the app is gone the microphone goes with its last holder, without a last report.
    if (!clock.expired())
        co_await microphone->dispose();
}

} // namespace vantoro
