// The start of a session: admission, acquiring audio and sockets, the commit, and the release
// of what a failed or overtaken start holds.

#include "application/interview/desktop_audio_failure.h"
#include "application/interview/interview_session_coordinator.h"
#include "application/interview/session_connection_race.h"
#include "application/interview/session_release_steps.h"
#include "application/phone_relay/close_relay_client.h"
#include "application/phone_relay/open_phone_relay.h"
#include "application/phone_relay/relay_refusal.h"
#include "data/repositories/interview/interview_session_repository.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/interview_session/interview_session_transport.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/pc_relay/pc_relay_audio_source.h"
#include "utils/await_all.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QPointer>

#include <exception>
#include <vector>

namespace vantoro {

namespace {

using Outcome = InterviewSessionStartOutcome;
using StartResult = InterviewSessionStartOperationResult;
using Phase = MobileMicrophoneCaptureHealthPhase;

Failure failure(const QString& message)
{
    return makeFailure<GeneralException>(message);
}

// A refusal by the desktop names its cause (a spent code, another phone), which the screens turn
// into what to do; any other failure is the network's.
QString relayFailureReport(const Failure& failure)
{
    if (relayRefusal(failure))
        return failure->toString();
    return u"network error"_qs;
}

// Builds a result that carries an error whatever the kind, so it suits refusals and overtaken
// starts but not `started`.
StartResult outcome(Outcome kind, const QString& message)
{
    return {.outcome = kind, .result = Error{failure(message)}};
}

// For a start whose coordinator is gone or whose generation is stale. Such paths skip failStart,
// so whatever overtook them keeps its state and no failed start is tracked.
StartResult superseded()
{
    return outcome(Outcome::superseded, u"Interview session start was superseded"_qs);
}

AnalyticsProperties startClickedProperties(const InterviewSessionStartRequest& request)
{
    const auto& settings = request.settings;
    return {
        {u"screen"_qs, u"interview_setup"_qs},
        {u"has_resume"_qs, settings.resume.has_value()},
        {u"knowledge_base_enabled"_qs, request.knowledgeBaseEnabled},
        {u"speech_language"_qs, name(settings.speechLanguage)},
        {u"model_tier"_qs, settings.modelTier ? settings.modelTier->id : QString()},
    };
}

} // namespace

// Admits one start at a time. An admitted start runs in runAdmittedStart, while this caller and
// any that join it wait on the same completer.
QCoro::Task<StartResult>
InterviewSessionCoordinator::startSessionOperation(std::shared_ptr<const InterviewSessionStartRequest> request)
{
    if (m_disposed)
        co_return outcome(Outcome::rejected, u"Interview session coordinator is disposed"_qs);
    // The pending entry can outlast the `starting` state: an overtaken start keeps it until its
    // release has ended, and new starts are refused until then.
    if (m_pendingStart) {
        // Requests are compared by address, so an equal copy of the pending request is rejected
        // and does not join.
        if (m_lifecycleState != InterviewSessionLifecycleState::starting || m_pendingStart->request != request)
            co_return outcome(Outcome::rejected, u"A superseded interview session start is still cleaning up"_qs);
        // Copied out because runAdmittedStart resets m_pendingStart before it completes the
        // outcome.
        const Completer<StartResult> pending = m_pendingStart->outcome;
        StartResult joined = co_await pending.future();
        // Only the outcome is replaced; the result still tells whether the shared start succeeded.
        joined.outcome = Outcome::joined;
        co_return joined;
    }
    if (m_lifecycleState != InterviewSessionLifecycleState::idle)
        co_return outcome(Outcome::rejected,
                          u"Cannot start an interview session while lifecycle is "_qs + name(m_lifecycleState));
    if (usesDesktopAudio(*request) && m_desktopRetirement)
        co_return outcome(Outcome::rejected, u"Desktop audio from the previous session is still shutting down"_qs);

    PendingStart start;
    // Makes earlier generations stale: once 4 has become 5, isCurrentStart(4) is false for good.
    start.generation = ++m_operationGeneration;
    start.request = std::move(request);
    start.cancel = std::make_shared<StartCancelSignal>();
    // State and pending entry are set before the run, because a QCoro task executes at once up to
    // its first suspension and isCurrentStart must already hold there.
    m_lifecycleState = InterviewSessionLifecycleState::starting;
    m_pendingStart = start;
    const Completer<StartResult> result = start.outcome;
    // Dropping the Task does not stop the coroutine. `start` is moved away here, which is why its
    // completer was copied first.
    static_cast<void>(runAdmittedStart(std::move(start)));
    co_return co_await result.future();
}

QCoro::Task<void> InterviewSessionCoordinator::runAdmittedStart(PendingStart start)
{
    const QPointer<InterviewSessionCoordinator> self(this);
    StartResult result = co_await executeStart(start.generation, start.request, start.cancel);
    // Cleared before the completers fire, so a caller resumed by the outcome is not refused
    // because of this finished start.
    if (self && m_pendingStart && m_pendingStart->generation == start.generation)
        m_pendingStart.reset();
    // Completed even when the coordinator is gone, so that waiting callers still resume; `start`
    // lives in the coroutine's own frame.
    start.finished.complete(true);
    start.outcome.complete(std::move(result));
}

// Both tests are needed: the state alone would match a newer start, and the number alone would
// still match after the lifecycle has left `starting`.
bool InterviewSessionCoordinator::isCurrentStart(quint64 generation) const
{
    return m_lifecycleState == InterviewSessionLifecycleState::starting && m_operationGeneration == generation;
}

// False without a desktop source, whatever the request asks. A doubleStream request then takes the
// relay branch of acquireAndCommit, and other modes go on without desktop audio.
bool InterviewSessionCoordinator::usesDesktopAudio(const InterviewSessionStartRequest& request) const
{
    return m_sources.desktop
        && (request.useDesktopAudio || request.settings.mode == InterviewCopilotSessionMode::doubleStream);
}

// A stale generation changes nothing here, so a late failure cannot put a newer start or a running
// close back to idle.
void InterviewSessionCoordinator::finishFailedStart(quint64 generation, bool notify)
{
    if (!isCurrentStart(generation))
        return;
    m_lifecycleState = InterviewSessionLifecycleState::idle;
    if (notify)
        m_callbacks.onStateChanged();
}

void InterviewSessionCoordinator::trackStartResult(const InterviewSessionStartRequest& request, bool success)
{
    runDetached(this,
                m_analytics.trackInterviewAction(u"start_result"_qs, name(request.settings.mode),
                                                 {{u"screen"_qs, u"interview_setup"_qs}},
                                                 success ? u"success"_qs : u"failure"_qs));
}

// Only the return to idle checks the generation. The error callback and the tracking do not, so
// callers compare it before they get here.
StartResult InterviewSessionCoordinator::failStart(quint64 generation, const InterviewSessionStartRequest& request,
                                                   Failure failure, const std::optional<QString>& shownError,
                                                   bool notify)
{
    if (shownError)
        m_callbacks.onError(*shownError);
    trackStartResult(request, false);
    finishFailedStart(generation, notify);
    return {.outcome = Outcome::failed, .result = Error{std::move(failure)}};
}

// Gives every ending of acquireAndCommit one shape. An Ok, even one holding a failed result, has
// been dealt with there; an Error or an exception is released and reported here.
QCoro::Task<StartResult>
InterviewSessionCoordinator::executeStart(quint64 generation,
                                          std::shared_ptr<const InterviewSessionStartRequest> request,
                                          std::shared_ptr<StartCancelSignal> cancel)
{
    // The commit dereferences modelTier, so it must be set. This refusal comes before the
    // analytics and calls no callback.
    if (!request->settings.modelTier) {
        finishFailedStart(generation, false);
        co_return outcome(Outcome::failed, u"Interview model tier has not been loaded"_qs);
    }
    runDetached(this,
                m_analytics.trackInterviewAction(u"start_clicked"_qs, name(request->settings.mode),
                                                 startClickedProperties(*request)));

    const QPointer<InterviewSessionCoordinator> self(this);
    // Owned outside acquireAndCommit, so what was gained is still known after an error or an
    // exception.
    auto acquired = std::make_shared<Acquired>();
    std::optional<Result<StartResult>> committed;
    try {
        committed.emplace(co_await acquireAndCommit(generation, request, cancel, acquired));
    } catch (const std::exception& thrown) {
        // C++ allows no co_await in a catch block, so the exception becomes a stored error and the
        // release follows below.
        committed.emplace(Error{failure(QString::fromUtf8(thrown.what()))});
    }
    if (committed->ok())
        co_return committed->value();

    // Something the start did not foresee: let go of everything it holds.
    if (!self)
        co_return superseded();
    // Read before the release suspends, so it tells whether the start was still current when it
    // failed.
    const bool current = isCurrentStart(generation);
    co_await releasePendingStart(*acquired);
    if (!self || !current)
        co_return superseded();
    const QString message = u"Failed to start interview copilot session: "_qs + committed->failure()->toString();
    co_return failStart(generation, *request, failure(message), message, true);
}

// Acquires desktop or relay audio, then the microphone, then the server socket. After each wait it
// tests `self` before touching a member, then the generation. On the successful path there is no
// wait between the last generation check and the commit, so the start cannot go stale in a
// suspension there.
QCoro::Task<Result<StartResult>> InterviewSessionCoordinator::acquireAndCommit(
    quint64 generation, std::shared_ptr<const InterviewSessionStartRequest> request,
    std::shared_ptr<StartCancelSignal> cancel, std::shared_ptr<Acquired> acquired)
{
    const QPointer<InterviewSessionCoordinator> self(this);
    // The reference stays valid across the waits because the coroutine holds its own shared
    // pointer to the request.
    const InterviewCopilotSessionSettings& settings = request->settings;
    const bool framed = settings.mode == InterviewCopilotSessionMode::doubleStream;

    if (usesDesktopAudio(*request)) {
        const Result<void> started = co_await startDesktopAudioSource();
        if (!self)
            co_return Ok{superseded()};
        if (!isCurrentStart(generation)) {
            // A failed desktop start has already been retired by startDesktopAudioSource, so only
            // one that succeeded needs releasing.
            Acquired pending{.desktop = started.ok() != nullptr};
            co_await releasePendingStart(std::move(pending));
            co_return Ok{superseded()};
        }
        // No text is passed on, because startDesktopAudioSource has already shown the failure
        // through onAudioError.
        if (started.error())
            co_return Ok{failStart(generation, *request, started.failure(), std::nullopt, false)};
        acquired->desktop = true;
    } else if (framed) {
        // Returned as an Error, which executeStart shows with its general failure message.
        if (!request->pcRelay)
            co_return Error{failure(u"The desktop relay's pairing address is missing"_qs)};
        if (!m_sources.relayClients)
            co_return Error{failure(u"The desktop relay is not available in this build"_qs)};
        // The repository's socket carries the interview's own connect bound.
        PcRelaySocketOpener sockets = [repository = &m_repository](PcRelayPairingInfo info) {
            // Captures the repository instead of the coordinator: the repository must outlive it,
            // so an opening still under way does not depend on `this`.
            return repository->connectToPc(std::move(info));
        };
        Result<Relay> relay = co_await awaitStartRace<Relay>(
            openPhoneRelay(std::move(sockets), m_sources.relayClients, *request->pcRelay), cancel, u"PC relay"_qs,
            m_clock, m_cleanups, kStartRaceLimit, closeRelayClient);
        if (!self)
            co_return Ok{superseded()};
        if (!isCurrentStart(generation)) {
            // This relay is not yet in m_pendingRelay, where releasePendingStart looks for it, so
            // it is closed directly and without waiting.
            if (relay.ok())
                m_cleanups.start(closeRelayClient(relay.value()));
            co_return Ok{superseded()};
        }
        if (relay.error())
            co_return Ok{failStart(generation, *request, relay.failure(), relayFailureReport(relay.failure()), false)};
        acquired->relay = relay.value();
        holdPendingRelay(acquired->relay);
    }

    if (request->startMicrophoneCapture) {
        const bool started = co_await startMicrophoneRecording();
        if (!self)
            co_return Ok{superseded()};
        if (!isCurrentStart(generation)) {
            Acquired pending{.relay = acquired->relay};
            co_await releasePendingStart(std::move(pending));
            co_return Ok{superseded()};
        }
        if (!started) {
            // The microphone is left out because startMicrophoneRecording stops it itself when it
            // fails.
            Acquired pending{.desktop = acquired->desktop, .relay = acquired->relay};
            co_await releasePendingStart(std::move(pending));
            if (!self)
                co_return Ok{superseded()};
            // The user gets this audio message, so failStart below is given no second text to
            // show.
            m_callbacks.onAudioError(u"麦克风启动失败，请检查麦克风权限后重试。"_qs);
            co_return Ok{
                failStart(generation, *request, failure(u"Failed to start microphone capture"_qs), std::nullopt, true)};
        }
        // Also set when the microphone was already capturing before this start, so a later failure
        // stops that capture too.
        acquired->microphone = true;
    }

    // Comes after the audio steps, so a start that fails on the desktop, relay or microphone opens
    // no server session.
    SessionChannelResult channel
        = co_await awaitStartConnection(m_repository.startInterviewCopilotSession(settings), cancel,
                                        u"interview server"_qs, m_clock, m_cleanups, kStartRaceLimit);
    if (!self)
        co_return Ok{superseded()};
    if (channel.error()) {
        // An overtaken start can end in an error as well, so the generation decides whether the
        // user hears of it.
        if (!isCurrentStart(generation)) {
            Acquired pending{.relay = acquired->relay};
            co_await releasePendingStart(std::move(pending));
            co_return Ok{superseded()};
        }
        co_await releasePendingStart(*acquired);
        if (!self)
            co_return Ok{superseded()};
        co_return Ok{failStart(generation, *request, channel.failure(),
                               u"Failed to start interview copilot session: "_qs + channel.failure()->toString(), true)};
    }

    // Wrapped before the checks below, so each of them can release the channel through the
    // transport.
    acquired->transport = std::make_shared<InterviewSessionTransport>(
        std::move(channel).takeValue(), [repository = &m_repository](const InterviewCopilotInSessionSettings& change) {
            return repository->encodeInterviewCopilotInSessionSettings(change);
        });
    bool relayLost = false;
    if (m_pendingRelay && m_pendingRelay->client == acquired->relay) {
        // The flag is read before the placeholder stops listening. The successful path does not
        // suspend again before the commit, so the relay is not left unwatched across a wait.
        relayLost = *m_pendingRelay->lost;
        m_pendingRelay->placeholder.cancel();
    }
    if (!isCurrentStart(generation)) {
        Acquired pending{.relay = acquired->relay, .transport = acquired->transport};
        co_await releasePendingStart(std::move(pending));
        co_return Ok{superseded()};
    }
    // The capture may have ended while the socket was opening. Phases other than idle and failed
    // let the start go on.
    const Phase phase = m_sources.microphone->healthPhase();
    if (request->startMicrophoneCapture && (phase == Phase::idle || phase == Phase::failed)) {
        co_await releasePendingStart(*acquired);
        if (!self)
            co_return Ok{superseded()};
        m_callbacks.onAudioError(u"麦克风采集已中断，请重新开始面试。"_qs);
        co_return Ok{failStart(generation, *request, failure(u"Microphone capture failed while starting session"_qs),
                               std::nullopt, true)};
    }
    if (acquired->relay && relayLost) {
        co_await releasePendingStart(*acquired);
        if (!self)
            co_return Ok{superseded()};
        co_return Ok{failStart(generation, *request, failure(u"PC relay disconnected while starting session"_qs),
                               u"network error"_qs, true)};
    }

    ensureDiagnosticsSession();
    // Emptying the pending slot hands the relay to the session. Without a relay this pointer stays
    // null.
    Relay relay;
    if (m_pendingRelay && m_pendingRelay->client == acquired->relay) {
        relay = acquired->relay;
        m_pendingRelay.reset();
    }
    commitSessionBundle(acquired->desktop, framed, std::move(relay), acquired->transport);
    // Set before the callbacks, so a listener that asks for lifecycleState sees `running`.
    m_lifecycleState = InterviewSessionLifecycleState::running;
    if (acquired->desktop || acquired->microphone)
        m_callbacks.onRecordingChanged(true);
    // Sent after the commit because sendSettings needs a session on the server. Each message sets
    // one field: two messages go out, or three with an answer instruction.
    sendSettings({.modelTier = settings.modelTier->id});
    sendSettings({.knowledgeBase = request->knowledgeBaseEnabled});
    if (request->answerInstruction)
        sendSettings({.answerInstruction = *request->answerInstruction});
    m_callbacks.onSessionStarted(m_clock.now().toLocalTime());
    m_callbacks.onStateChanged();
    trackStartResult(*request, true);
    co_return Ok{StartResult{.outcome = Outcome::started, .result = Ok{}}};
}

void InterviewSessionCoordinator::holdPendingRelay(const Relay& client)
{
    PendingRelay pending;
    pending.client = client;
    // The callbacks share the flag itself, so they can still set it after `pending` has been moved
    // into the member.
    auto lost = pending.lost;
    // Nothing is sent before the commit; this only notices a relay that goes away meanwhile.
    pending.placeholder = PcRelayAudioSource(client).packets().listen({
        .onData = {},
        .onError = [lost](const Failure&) { *lost = true; },
        .onDone = [lost] { *lost = true; },
    });
    m_pendingRelay = std::move(pending);
}

// Releases just what `acquired` names. The tasks start as they are created and run side by side,
// so steps of 2 and 3 seconds take about 3 together, not 5.
QCoro::Task<void> InterviewSessionCoordinator::releasePendingStart(Acquired acquired)
{
    std::optional<PendingRelay> relay;
    // Taking the relay out of the pending slot gives it one closer; if the slot is empty or holds
    // another relay, nothing is closed here.
    if (acquired.relay && m_pendingRelay && m_pendingRelay->client == acquired.relay)
        relay = std::exchange(m_pendingRelay, std::nullopt);

    std::vector<QCoro::Task<void>> steps;
    if (relay)
        steps.push_back(m_cleanups.run(closeRelayClient(relay->client)));
    if (acquired.transport)
        steps.push_back(m_cleanups.run(closeSessionTransport(acquired.transport)));
    if (acquired.desktop)
        steps.push_back(stopDesktopAudioSource(false));
    // Stops without flushing and without announcing it, since no session was committed to receive
    // the audio.
    if (acquired.microphone)
        steps.push_back(discardValue(stopMicrophoneRecording(false, false)));
    co_await awaitAll(std::move(steps));
}

// On success it marks the desktop active. Otherwise it retires the source, shows a description
// through onAudioError and returns that same text as the error, so callers must not show it again.
QCoro::Task<Result<void>> InterviewSessionCoordinator::startDesktopAudioSource()
{
    const QPointer<InterviewSessionCoordinator> self(this);
    // A local shared pointer keeps the source alive during the wait, even if the coordinator is
    // destroyed.
    const std::shared_ptr<InterviewAudioSource> desktop = m_sources.desktop;
    Result<void> started = Ok{};
    if (m_desktopRetirement) {
        started = Error{failure(u"Desktop audio from the previous session is still shutting down"_qs)};
    } else {
        m_desktopPackets.cancel();
        m_desktopNotices.cancel();
        // Subscribed before the start, so notices sent while it is starting are heard too; other
        // kinds of source have none to listen to.
        if (auto* mac = dynamic_cast<MacDesktopAudioSource*>(desktop.get()))
            m_desktopNotices
                = mac->notices().listen({.onData = [this](const QString& notice) { m_callbacks.onNotice(notice); }});
        started = co_await desktop->start();
        if (!self)
            co_return started;
        if (started.ok()) {
            m_desktopAudioActive = true;
            co_return started;
        }
    }

    // Reached both when an earlier retirement is still running and when the source failed to
    // start.
    m_desktopPackets.cancel();
    m_desktopNotices.cancel();
    co_await retireDesktopAudioSource(false);
    if (!self)
        co_return started;
    m_desktopAudioActive = false;
    const QString description = describeDesktopAudioFailure(started.failure());
    m_callbacks.onAudioError(description);
    co_return Error{failure(description)};
}

// A microphone that is already capturing counts as started and keeps its counters; otherwise
// diagnostics are reset before the new capture.
QCoro::Task<bool> InterviewSessionCoordinator::startMicrophoneRecording()
{
    const QPointer<InterviewSessionCoordinator> self(this);
    const std::shared_ptr<MobileMicrophoneAudioSource> microphone = m_sources.microphone;
    if (microphone->isCapturing())
        co_return true;
    resetDiagnostics();
    m_microphonePackets.cancel();
    const Result<void> started = co_await microphone->start();
    if (started.ok())
        co_return true;
    if (self)
        m_microphonePackets.cancel();
    // Stops through the local pointer, so a failed start is cleaned up even when the coordinator
    // is gone.
    static_cast<void>(co_await microphone->stop(false));
    co_return false;
}

} // namespace vantoro
