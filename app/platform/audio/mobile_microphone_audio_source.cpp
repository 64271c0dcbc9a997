/*
 * Collects the recorder's chunks through a subscription and sends them joined on a repeating
 * timer, while a second timer checks a deadline that accepted chunks push forward. A missed
 * deadline or a failed stream leads to a recovery, one at a time, which retires the recorder,
 * makes a new one and waits for its first chunk. Two generation counters tie callbacks and
 * coroutines to the capture and the start they belong to, so late ones drop out. After a wait, a
 * coroutine has to test its Alive before it touches a member.
 */
#include "platform/audio/mobile_microphone_audio_source.h"

#include "platform/audio/microphone_bounded_wait.h"
#include "platform/audio/microphone_state_exception.h"
#include "platform/audio/mobile_microphone_capture_health_policy.h"
#include "platform/audio/platform_microphone_audio_recorder.h"
#include "platform/audio/wav_pcm16_encoder.h"
#include "utils/clock.h"
#include "utils/detached.h"
#include "utils/timeout_exception.h"

#include <algorithm>
#include <utility>

namespace vantoro {

namespace {

using Policy = MobileMicrophoneCaptureHealthPolicy;

Failure stateError(const QString& message)
{
    return makeFailure<MicrophoneStateException>(message);
}

Error disposedError()
{
    return Error{stateError(u"Microphone audio source is disposed"_qs)};
}

// Gives the sleep a Result, the form of operation that microphoneBoundedWait takes.
QCoro::Task<Result<void>> pause(Clock* clock, std::chrono::milliseconds delay)
{
    co_await clock->sleepFor(delay);
    co_return Ok();
}

} // namespace

std::unique_ptr<MicrophoneAudioRecorder> MobileMicrophoneAudioSource::platformRecorder()
{
    return std::make_unique<PlatformMicrophoneAudioRecorder>();
}

MobileMicrophoneAudioSource::MobileMicrophoneAudioSource(Clock& clock, RecorderFactory makeRecorder, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_makeRecorder(std::move(makeRecorder))
{
}

MobileMicrophoneAudioSource::~MobileMicrophoneAudioSource() = default;

Stream<InterviewAudioPacket> MobileMicrophoneAudioSource::packets()
{
    return m_packets.stream();
}

Stream<MobileMicrophoneCaptureHealthEvent> MobileMicrophoneAudioSource::healthEvents()
{
    return m_healthEvents.stream();
}

InterviewAudioSourceStatus MobileMicrophoneAudioSource::status() const
{
    // Other phases count as supported. Going to the background does not by itself clear active,
    // because updateEnvironment leaves m_capturing alone.
    if (m_healthPhase == Phase::failed)
        return InterviewAudioSourceStatus::failed(m_lastError ? m_lastError->toString()
                                                              : u"Microphone capture failed"_qs);
    return {.supported = true, .active = m_capturing, .failureCode = std::nullopt, .message = {}};
}

QCoro::Task<Result<void>> MobileMicrophoneAudioSource::start()
{
    if (m_disposed)
        co_return disposedError();
    // An overlapping call gets Ok at once, without waiting until the first call's recorder
    // records.
    if (m_startRequested && m_healthPhase != Phase::failed && m_healthPhase != Phase::idle)
        co_return Ok();
    // From here on, coroutines of an earlier start fail wantsCapture and cannot act for this one.
    const quint64 generation = m_startGeneration.next();
    m_startRequested = true;
    // A new start gets the whole rebuild budget back; a return from the background does not.
    m_rebuildAttempts = 0;
    m_consecutiveRebuilds = 0;
    m_lastRebuildSuccessAt.reset();
    m_lastError.reset();
    if (!m_foreground) {
        // Capture begins when the app comes back.
        transition(Phase::suspended, Reason::environmentSuspended);
        co_return Ok();
    }
    transition(Phase::starting, Reason::startRequested);

    const Alive self = alive();
    Result<void> outcome = Ok();
    if (!m_recorder) {
        outcome = co_await open();
        if (!self)
            co_return disposedError();
    }
    // If a stop came during the open, nothing is attached and the call still ends with Ok.
    if (outcome.ok() && wantsCapture(generation) && m_recorder) {
        // The first frame is the watchdog's to wait for.
        const auto attached = co_await attachCapture(generation, m_recorder, false, std::nullopt);
        if (!self)
            co_return disposedError();
        if (attached.ok())
            co_return Ok();
        outcome = Error{attached.failure()};
    }
    // Only the start still in force may mark the source as failed. If a stop took over meanwhile,
    // the phase is no longer this call's to set, and the error just goes back to the caller.
    if (outcome.error() && wantsCapture(generation)) {
        const Failure failure = outcome.failure();
        m_startRequested = false;
        m_capturing = false;
        m_lastError = failure;
        detachCapture(true);
        transition(Phase::failed, Reason::startFailed, failure);
    }
    co_return outcome;
}

QCoro::Task<Result<void>> MobileMicrophoneAudioSource::open()
{
    if (m_disposed)
        co_return disposedError();
    if (m_recorder)
        co_return Ok();
    if (m_openInFlight) {
        // Copied before the wait, since stop or the first caller may clear m_openInFlight while
        // this call is suspended.
        const auto shared = m_openInFlight->outcome;
        co_return co_await shared.future();
    }
    const quint64 id = ++m_flightIds;
    Completer<Result<void>> outcome;
    m_openInFlight.emplace();
    m_openInFlight->id = id;
    m_openInFlight->outcome = outcome;

    const Alive self = alive();
    const Result<void> opened = co_await openRecorder();
    // A stop may have taken this flight out and a later open put in its own; the id keeps this
    // call from clearing that one.
    if (self && m_openInFlight && m_openInFlight->id == id)
        m_openInFlight.reset();
    // Comes after the reset, so a caller resumed here cannot join a finished attempt. It also runs
    // when the source is gone, so that nobody is left waiting.
    outcome.complete(opened);
    co_return opened;
}

QCoro::Task<Result<void>> MobileMicrophoneAudioSource::openRecorder()
{
    const std::shared_ptr<MicrophoneAudioRecorder> adapter = makeRecorder();
    auto opening = runTracked(adapter->open(), adapter);
    const Alive self = alive();
    Result<void> opened
        = co_await microphoneBoundedWait(&m_clock, std::move(opening), u"open"_qs, Policy::kOpenLimit, std::nullopt);
    if (!self)
        co_return disposedError();
    // A dispose during the wait turns a good open into an error, so the adapter is closed below
    // instead of being stored in a disposed source.
    if (opened.ok() && m_disposed)
        opened = disposedError();
    // A timeout ends only the wait, so close may be called on an adapter whose open is still
    // running.
    if (opened.error()) {
        const Failure failure = opened.failure();
        co_await closeBestEffort(adapter, std::nullopt);
        co_return Error{failure};
    }
    // Stored only after a good open, here as in recover, so a set m_recorder has been opened.
    m_recorder = adapter;
    co_return Ok();
}

// The result has two layers. The outer one tells whether the recorder's start succeeded in time;
// the completer inside settles with the first chunk, a stream failure or a detach.
QCoro::Task<Result<MobileMicrophoneAudioSource::FirstFrame>>
MobileMicrophoneAudioSource::attachCapture(quint64 startGeneration, std::shared_ptr<MicrophoneAudioRecorder> recorder,
                                           bool rebuild, std::optional<qint64> deadlineMs)
{
    const quint64 capture = m_captureGeneration.next();
    m_pendingChunks.clear();
    m_lastFrameAt.reset();
    // The deadline counts from before the recorder's start, so a slow start uses up part of it.
    m_watchdogDeadline = nowMs() + Policy::kFrameDeadline.count();
    // Subscribed before the recorder starts, so chunks and failures that come while its start is
    // running reach the handlers.
    const FirstFrame firstFrame = listenToChunks(capture, rebuild);

    // Set before the answer is known: after a failed or late start, retireActiveRecorder then
    // still calls stop and not just close.
    m_recorderRecording = true;
    m_startCallInFlight = true;
    auto starting = runTracked(recorder->start(*m_chunkStream), recorder);
    const Alive self = alive();
    const Result<void> started
        = co_await microphoneBoundedWait(&m_clock, std::move(starting), u"start"_qs, Policy::kStartLimit, deadlineMs);
    if (!self)
        co_return disposedError();
    m_startCallInFlight = false;
    if (started.error())
        co_return Error{started.failure()};
    // A stop or a newer capture may have taken over during the wait. The caller then gets a first
    // frame already settled as not received, rather than one tied to a capture that is over.
    if (!wantsCapture(startGeneration) || !m_captureGeneration.isCurrent(capture))
        co_return Ok(settledFirstFrame(false));

    m_capturing = true;
    // In the background the recorder may record, but both timers stay off until updateEnvironment
    // starts them.
    if (m_foreground) {
        startSendTimer();
        startWatchdog();
        // A failure the recorder reported while its start was still running.
        const auto pending = std::exchange(m_pendingStreamFailure, std::nullopt);
        // The number check drops a failure left by another capture. A rebuild reads the failure
        // from its first-frame outcome instead.
        if (pending && pending->captureGeneration == capture && !rebuild)
            requestRecovery(pending->reason, pending->error);
    }
    co_return Ok(firstFrame);
}

// Each callback carries its own capture number and completer, so an event from a replaced recorder
// shows up as stale.
MobileMicrophoneAudioSource::FirstFrame MobileMicrophoneAudioSource::listenToChunks(quint64 capture, bool rebuild)
{
    const FirstFrame firstFrame;
    m_firstFrame = firstFrame;
    const StreamController<QByteArray> chunks;
    m_chunkStream = chunks;
    m_chunkSubscription = chunks.stream().listen({
        .onData = [this, firstFrame, capture,
                   rebuild](const QByteArray& chunk) { acceptChunk(chunk, firstFrame, capture, rebuild); },
        .onError
        = [this, firstFrame,
           capture](const Failure& failure) { handleStreamFailure(firstFrame, capture, Reason::streamError, failure); },
        .onDone = [this, firstFrame, capture] { handleStreamFailure(firstFrame, capture, Reason::streamDone, {}); },
    });
    return firstFrame;
}

MobileMicrophoneAudioSource::FirstFrame MobileMicrophoneAudioSource::settledFirstFrame(bool received)
{
    FirstFrame settled;
    settled.complete(Ok(FirstFrameOutcome{.received = received, .reason = std::nullopt, .error = {}}));
    return settled;
}

void MobileMicrophoneAudioSource::detachCapture(bool incrementGeneration)
{
    // Together with the cancel below, this keeps the source's own closing of the controller from
    // passing for a recorder that ended. retireActiveRecorder passes false because it has already
    // invalidated the number.
    if (incrementGeneration)
        m_captureGeneration.invalidate();
    // Taken out of the members first, so whoever resumes at the end finds nothing left of the old
    // capture and can attach a new one without having it wiped.
    auto firstFrame = std::exchange(m_firstFrame, std::nullopt);
    m_chunkSubscription.cancel();
    auto chunks = std::exchange(m_chunkStream, std::nullopt);
    m_pendingStreamFailure.reset();
    if (chunks && !chunks->isClosed())
        chunks->close();
    // Last: whoever waits for the first frame resumes right here.
    if (firstFrame)
        firstFrame->complete(Ok(FirstFrameOutcome{.received = false, .reason = std::nullopt, .error = {}}));
}

void MobileMicrophoneAudioSource::acceptChunk(const QByteArray& chunk, FirstFrame firstFrame, quint64 capture,
                                              bool rebuild)
{
    // Ignored chunks neither push the watchdog's deadline nor show in the diagnostics, not even as
    // dropped bytes. An empty chunk is no sign of a working recorder.
    if (!m_captureGeneration.isCurrent(capture) || !m_startRequested || !m_foreground || chunk.isEmpty())
        return;
    ++m_audioChunkCount;
    m_audioChunkBytesTotal += chunk.size();
    m_lastAudioChunkAt = m_clock.now();
    const qint64 now = nowMs();
    m_lastFrameAt = now;
    m_watchdogDeadline = now + Policy::kFrameDeadline.count();
    m_pendingChunks.append(chunk);
    // The budget comes back with the first chunk that arrives at least kBudgetRestoredAfter after
    // the last successful rebuild. Clearing the time makes that happen once per success.
    if (m_lastRebuildSuccessAt && now - *m_lastRebuildSuccessAt >= Policy::kBudgetRestoredAfter.count()) {
        m_consecutiveRebuilds = 0;
        m_lastRebuildSuccessAt.reset();
    }
    // While a rebuild runs the phase is restarting, and recover announces the success itself. The
    // starting phase is met here when the app went to the background before a rebuilt recorder's
    // first chunk counted and has now come back.
    if (rebuild) {
        if (m_healthPhase == Phase::starting) {
            m_lastError.reset();
            m_lastRebuildSuccessAt = now;
            transition(Phase::healthy, Reason::rebuildSucceeded);
        }
    } else if (m_healthPhase != Phase::healthy) {
        transition(Phase::healthy, Reason::firstFrame);
    }
    // Last: a recovery waiting for this frame resumes right here.
    firstFrame.complete(Ok(FirstFrameOutcome{.received = true, .reason = std::nullopt, .error = {}}));
}

// In the background requestRecovery refuses. If the recorder has gone silent, the watchdog finds
// out after the app returns and the grace time has passed.
void MobileMicrophoneAudioSource::handleStreamFailure(FirstFrame firstFrame, quint64 capture, Reason reason,
                                                      Failure error)
{
    if (!m_captureGeneration.isCurrent(capture) || !m_startRequested)
        return;
    if (m_startCallInFlight && !m_recovery) {
        // Acted on when the recorder's start returns.
        m_pendingStreamFailure = PendingStreamFailure{.captureGeneration = capture, .reason = reason, .error = error};
    } else {
        // A rebuild in flight refuses this and learns of it from the first-frame wait.
        requestRecovery(reason, error);
    }
    firstFrame.complete(Ok(FirstFrameOutcome{.received = false, .reason = reason, .error = error}));
}

void MobileMicrophoneAudioSource::flushPendingChunks()
{
    // A tick without new chunks sends nothing, so no empty WAV goes out.
    if (m_pendingChunks.isEmpty() || m_packets.isClosed())
        return;
    // Chunks of any size are joined: 200 ms at 16000 samples of 2 bytes per second make about 6400
    // bytes of PCM in one packet.
    const QByteArray wav = WavPcm16Encoder::encodeChunks(std::exchange(m_pendingChunks, {}));
    m_lastPacketSentAt = m_clock.now();
    m_packets.add({.source = InterviewAudioPacketSource::microphone,
                   .format = InterviewAudioPacketFormat::wavPcm16,
                   .bytes = wav});
}

// Counts the bytes it throws away, unlike the plain clear in stop and attachCapture.
void MobileMicrophoneAudioSource::dropPendingChunks()
{
    for (const QByteArray& chunk : std::as_const(m_pendingChunks))
        m_droppedAudioBytesTotal += chunk.size();
    m_pendingChunks.clear();
}

void MobileMicrophoneAudioSource::startSendTimer()
{
    m_sendTimer = m_clock.startTimer(Policy::kSendInterval, true, [this] { flushPendingChunks(); });
}

void MobileMicrophoneAudioSource::startWatchdog()
{
    if (!m_startRequested || !m_foreground || m_disposed)
        return;
    m_watchdog = m_clock.startTimer(Policy::kWatchdogPeriod, true, [this] { watchdogTick(); });
}

void MobileMicrophoneAudioSource::watchdogTick()
{
    if (!m_startRequested || !m_foreground || m_disposed || m_recovery)
        return;
    // The deadline is looked at only on a tick, so a stall can be noticed up to about one
    // kWatchdogPeriod late.
    if (!m_watchdogDeadline || nowMs() < *m_watchdogDeadline)
        return;
    // m_lastFrameAt stays empty until the current capture's first accepted chunk, which tells a
    // recorder that never delivered from one that stopped.
    requestRecovery(m_lastFrameAt ? Reason::callbackStalled : Reason::noFirstFrame, {});
}

void MobileMicrophoneAudioSource::requestRecovery(Reason reason, Failure error)
{
    if (!m_startRequested || !m_foreground || m_disposed || m_recovery)
        return;
    const quint64 id = ++m_flightIds;
    const Completer<bool> done;
    // Has to be in place before runRecovery is called: a QCoro task starts running at once, and
    // the guards above must already see the recovery.
    m_recovery.emplace();
    m_recovery->id = id;
    m_recovery->outcome = done;
    runDetached(this, runRecovery(m_startGeneration.current(), reason, std::move(error), id, done));
}

QCoro::Task<void> MobileMicrophoneAudioSource::runRecovery(quint64 startGeneration, Reason reason, Failure error,
                                                           quint64 id, Completer<bool> done)
{
    const Alive self = alive();
    co_await recover(startGeneration, reason, std::move(error));
    // A stop may have taken this recovery out of the member; the id makes sure that only its own
    // entry is cleared.
    if (self && m_recovery && m_recovery->id == id)
        m_recovery.reset();
    // Reached however recover ends, even with the source gone, because a stop may be waiting for
    // it.
    done.complete(true);
}

// Retires the old recorder, then repeats open, start and first chunk with new ones. It ends
// healthy on success, suspended in the background, without a verdict when the start is no longer
// wanted, and failed when attempts or time run out.
QCoro::Task<void> MobileMicrophoneAudioSource::recover(quint64 generation, Reason reason, Failure error)
{
    const Alive self = alive();
    // One deadline covers the retiring, the pauses and all attempts together.
    const qint64 recoveryDeadline = nowMs() + Policy::kRecoveryDeadline.count();
    m_watchdog.reset();
    transition(Phase::stalled, reason, error);
    co_await retireActiveRecorder(recoveryDeadline);
    if (!self)
        co_return;

    // The count outlives a single recovery, so one that begins with the budget spent skips the
    // loop and goes on to fail.
    while (m_consecutiveRebuilds < Policy::kRebuildBudget) {
        if (!wantsCapture(generation) || !m_foreground) {
            if (wantsCapture(generation))
                transition(Phase::suspended, Reason::environmentSuspended);
            co_return;
        }
        if (nowMs() >= recoveryDeadline) {
            error
                = makeFailure<TimeoutException>(u"Microphone recovery deadline exceeded"_qs, Policy::kRecoveryDeadline);
            break;
        }
        // The first rebuild starts without a pause. A recovery that follows a success before the
        // budget is restored pauses even before its first attempt.
        if (m_consecutiveRebuilds > 0) {
            auto pausing = runTracked(pause(&m_clock, Policy::kRetryBackoff));
            const Result<void> paused = co_await microphoneBoundedWait(
                &m_clock, std::move(pausing), u"retry-backoff"_qs, Policy::kRetryBackoff, recoveryDeadline);
            if (!self)
                co_return;
            if (paused.error()) {
                error = paused.failure();
                break;
            }
        }
        // Counted before the outcome is known, so a failed or late attempt is spent too.
        ++m_consecutiveRebuilds;
        ++m_rebuildAttempts;
        // If it is 10000 now, the attempt limit is 4000 and the recovery ends at 12000, the
        // attempt ends at 12000 and not at 14000.
        const qint64 attemptDeadline = std::min(nowMs() + Policy::kRebuildAttemptDeadline.count(), recoveryDeadline);
        transition(Phase::restarting, reason, error);

        const std::shared_ptr<MicrophoneAudioRecorder> adapter = makeRecorder();
        auto opening = runTracked(adapter->open(), adapter);
        const Result<void> opened = co_await microphoneBoundedWait(&m_clock, std::move(opening), u"open"_qs,
                                                                   Policy::kOpenLimit, attemptDeadline);
        if (!self)
            co_return;
        if (!wantsCapture(generation) || !m_foreground) {
            // Only a trip to the background leaves the attempt unspent.
            const bool backgrounded = wantsCapture(generation);
            // The adapter is not in m_recorder yet, so stop and retireActiveRecorder could not
            // reach it.
            co_await closeBestEffort(adapter, recoveryDeadline);
            if (self && backgrounded)
                giveBackRebuild();
            co_return;
        }

        Failure attemptError;
        if (opened.error()) {
            attemptError = opened.failure();
        } else {
            m_recorder = adapter;
            const auto attached = co_await attachCapture(generation, adapter, true, attemptDeadline);
            if (!self)
                co_return;
            if (attached.error()) {
                attemptError = attached.failure();
            } else {
                // A start that returned is not enough here: the rebuild counts as successful only
                // once a chunk has arrived.
                const Result<FirstFrameOutcome> outcome = co_await microphoneBoundedWait(
                    &m_clock, attached.value(), u"first-frame"_qs, Policy::kRebuiltFirstFrameLimit, attemptDeadline);
                if (!self)
                    co_return;
                if (outcome.error()) {
                    attemptError = outcome.failure();
                } else if (outcome.value().received && wantsCapture(generation) && m_foreground) {
                    m_lastError.reset();
                    m_lastRebuildSuccessAt = nowMs();
                    transition(Phase::healthy, Reason::rebuildSucceeded);
                    co_return;
                } else if (outcome.value().error) {
                    attemptError = outcome.value().error;
                } else {
                    // Covers a stream that closed without an error of its own.
                    attemptError = stateError(u"Recorder ended before producing its first frame"_qs);
                }
            }
        }
        error = attemptError;
        // An adapter that did not open never became m_recorder, so retireActiveRecorder below
        // would miss it.
        if (adapter != m_recorder) {
            co_await closeBestEffort(adapter, attemptDeadline);
            if (!self)
                co_return;
        }
        // The app left during the attempt, so the attempt is not charged. A recorder that was
        // attached stays in m_recorder, and updateEnvironment goes on with it on return.
        if (!m_foreground && wantsCapture(generation)) {
            giveBackRebuild();
            transition(Phase::suspended, Reason::environmentSuspended);
            co_return;
        }
        co_await retireActiveRecorder(attemptDeadline);
        if (!self)
            co_return;
    }

    // The stop that took over sets the phase itself.
    if (!wantsCapture(generation))
        co_return;
    if (!m_foreground) {
        transition(Phase::suspended, Reason::environmentSuspended);
        co_return;
    }
    co_await retireActiveRecorder(recoveryDeadline);
    if (!self)
        co_return;
    // With this cleared, updateEnvironment leaves the failed source alone, and only a new start
    // begins capture again.
    m_startRequested = false;
    m_capturing = false;
    // Still empty when, for example, the watchdog asked for the recovery and the budget was
    // already spent.
    if (!error)
        error = stateError(u"Microphone recorder rebuild failed"_qs);
    m_lastError = error;
    transition(Phase::failed, Reason::rebuildExhausted, error);
}

// A deadline that has already passed skips only the waiting; stop and close are still called on
// the recorder.
QCoro::Task<void> MobileMicrophoneAudioSource::retireActiveRecorder(std::optional<qint64> deadlineMs)
{
    m_captureGeneration.invalidate();
    m_watchdog.reset();
    m_sendTimer.reset();
    dropPendingChunks();
    // The members are emptied before the first wait, so code that runs meanwhile does not use a
    // recorder on its way out.
    const std::shared_ptr<MicrophoneAudioRecorder> recorder = std::exchange(m_recorder, nullptr);
    const bool recording = std::exchange(m_recorderRecording, false);
    m_capturing = false;
    detachCapture(false);
    if (!recorder)
        co_return;
    const Alive self = alive();
    if (recording) {
        auto stopping = runTracked(recorder->stop(), recorder);
        // The result is dropped: close follows even when stop fails or takes too long.
        co_await microphoneBoundedWait(&m_clock, std::move(stopping), u"stop"_qs, Policy::kStopLimit, deadlineMs);
        if (!self)
            co_return;
    }
    co_await closeBestEffort(recorder, deadlineMs);
}

// Drops the outcome of the close, since callers either report an error of their own or move on
// without this recorder.
QCoro::Task<void> MobileMicrophoneAudioSource::closeBestEffort(std::shared_ptr<MicrophoneAudioRecorder> recorder,
                                                               std::optional<qint64> deadlineMs)
{
    auto closing = runTracked(recorder->close(), recorder);
    co_await microphoneBoundedWait(&m_clock, std::move(closing), u"close"_qs, Policy::kCloseLimit, deadlineMs);
}

void MobileMicrophoneAudioSource::giveBackRebuild()
{
    // acceptChunk may have set the count back to 0 during the attempt, and it must not go below
    // that. m_rebuildAttempts still keeps the attempt.
    m_consecutiveRebuilds = std::max(0, m_consecutiveRebuilds - 1);
}

void MobileMicrophoneAudioSource::updateEnvironment(MobileMicrophoneCaptureEnvironmentState state)
{
    // Any state other than active counts as background.
    const bool foreground = state == MobileMicrophoneCaptureEnvironmentState::active;
    if (m_disposed || foreground == m_foreground)
        return;
    m_foreground = foreground;
    if (!foreground) {
        // The recorder keeps running; what it hands over meanwhile is ignored.
        m_watchdog.reset();
        m_sendTimer.reset();
        dropPendingChunks();
        if (m_startRequested)
            transition(Phase::suspended, Reason::environmentSuspended);
        return;
    }
    if (!m_startRequested)
        return;
    // Chunks in the background do not move the deadline, so it may be long past; without a new one
    // the first tick would start a recovery.
    m_watchdogDeadline = nowMs() + Policy::kForegroundGrace.count();
    transition(Phase::starting, Reason::environmentResumed);
    // Nothing records, for instance after a start in the background or a rebuild cut short there,
    // so the recovery path makes a new recorder.
    if (!m_recorder || !m_recorderRecording) {
        requestRecovery(Reason::environmentResumed, {});
        return;
    }
    startSendTimer();
    startWatchdog();
}

QCoro::Task<Result<void>> MobileMicrophoneAudioSource::stop(bool flush)
{
    const auto recovery = std::exchange(m_recovery, std::nullopt);
    const auto opening = std::exchange(m_openInFlight, std::nullopt);
    // Cleared before the waits, so that a running recovery or start sees wantsCapture turn false
    // and winds down by itself.
    m_startRequested = false;
    m_startGeneration.invalidate();
    m_watchdog.reset();
    const Alive self = alive();
    if (recovery) {
        co_await recovery->outcome.future();
        if (!self)
            co_return Ok();
    }
    if (opening) {
        co_await opening->outcome.future();
        if (!self)
            co_return Ok();
    }

    // Read only after both waits, since the recovery and the open can each change m_recorder.
    const std::shared_ptr<MicrophoneAudioRecorder> recorder = m_recorder;
    const bool recording = std::exchange(m_recorderRecording, false);
    m_capturing = false;
    m_sendTimer.reset();
    // Sends what has gathered since the last timer tick; without flush those bytes are discarded.
    if (flush)
        flushPendingChunks();
    m_pendingChunks.clear();
    detachCapture(true);

    Result<void> outcome = Ok();
    if (recording && recorder) {
        auto stopping = runTracked(recorder->stop(), recorder);
        outcome = co_await microphoneBoundedWait(&m_clock, std::move(stopping), u"stop"_qs, Policy::kStopLimit,
                                                 std::nullopt);
        if (!self)
            co_return outcome;
    }
    // When disposing, dispose publishes the last event itself, with its own reason. Otherwise the
    // phase becomes idle even if the recorder's stop failed, and the caller gets the error.
    if (!m_disposed) {
        m_lastError.reset();
        transition(Phase::idle, Reason::stopped);
    }
    co_return outcome;
}

QCoro::Task<Result<void>> MobileMicrophoneAudioSource::close()
{
    const Alive self = alive();
    const Result<void> stopped = co_await stop(true);
    if (!self)
        co_return stopped;
    // Taken out before the wait, so a start that comes meanwhile opens a new recorder instead of
    // using this one.
    const std::shared_ptr<MicrophoneAudioRecorder> recorder = std::exchange(m_recorder, nullptr);
    if (!recorder)
        co_return stopped;
    auto closing = runTracked(recorder->close(), recorder);
    const Result<void> closed
        = co_await microphoneBoundedWait(&m_clock, std::move(closing), u"close"_qs, Policy::kCloseLimit, std::nullopt);
    // The recorder is closed even after a failed stop, but the stop's error is the one reported.
    if (stopped.error())
        co_return stopped;
    co_return closed;
}

QCoro::Task<void> MobileMicrophoneAudioSource::dispose()
{
    // A second call returns at once, possibly before the first has finished.
    if (m_disposed)
        co_return;
    // Set before stop runs, so that start refuses and an open still in flight closes its adapter.
    m_disposed = true;
    m_startRequested = false;
    m_startGeneration.invalidate();
    m_watchdog.reset();
    const Alive self = alive();
    co_await stop(false);
    if (!self)
        co_return;
    if (const std::shared_ptr<MicrophoneAudioRecorder> recorder = std::exchange(m_recorder, nullptr)) {
        auto closing = runTracked(recorder->close(), recorder);
        co_await microphoneBoundedWait(&m_clock, std::move(closing), u"close"_qs, Policy::kCloseLimit, std::nullopt);
        if (!self)
            co_return;
    }
    // Must come before the streams close, because transition skips a closed stream and listeners
    // would miss this last event.
    transition(Phase::idle, Reason::disposed);
    m_healthEvents.close();
    m_packets.close();
}

void MobileMicrophoneAudioSource::resetDiagnostics()
{
    m_audioChunkCount = 0;
    m_audioChunkBytesTotal = 0;
    m_lastAudioChunkAt.reset();
    m_lastPacketSentAt.reset();
    m_droppedAudioBytesTotal = 0;
}

// Call it before the co_await; afterwards the source may be gone and there is no object left to
// ask.
MobileMicrophoneAudioSource::Alive MobileMicrophoneAudioSource::alive()
{
    return {.source = this, .clock = m_clock.lifetime()};
}

std::shared_ptr<MicrophoneAudioRecorder> MobileMicrophoneAudioSource::makeRecorder() const
{
    return m_makeRecorder();
}

// Says nothing about the foreground. recover relies on that: true with m_foreground false means a
// trip to the background, false means that this start is over.
bool MobileMicrophoneAudioSource::wantsCapture(quint64 startGeneration) const
{
    return !m_disposed && m_startRequested && m_startGeneration.isCurrent(startGeneration);
}

qint64 MobileMicrophoneAudioSource::nowMs() const
{
    return m_clock.elapsedMs();
}

void MobileMicrophoneAudioSource::transition(Phase phase, Reason reason, Failure error)
{
    // Set before the event goes out, so a listener that asks healthPhase() gets the new phase.
    m_healthPhase = phase;
    if (!m_healthEvents.isClosed())
        m_healthEvents.add({.phase = phase, .reason = reason, .time = m_clock.now(), .error = std::move(error)});
}

} // namespace vantoro
