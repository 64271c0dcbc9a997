/*
 * Builds the parts of the live interview, connects them, and runs start, close and reset through
 * one coordinator. The parts reach the running session through a link of two lambdas, and most of
 * their change signals are merged into `changed`. Construction order matters: settings come first
 * because later parts refer to them, and the coordinator exists before the loaders run. A start
 * copies the settings into a request, stops the audio check, then hands the request over.
 * Callbacks and coroutines can outlive this object, so they check a QPointer, and many also check
 * the disposed flag.
 */
#include "ui/interview/copilot_view_model.h"

#include "application/interview/interview_session_coordinator.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/interview_session/http_interview_edge_latency_probe.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/interview/copilot_diagnostics_payload.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_resume_list.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_start_result.h"
#include "ui/interview/preferences_answer_instruction_storage.h"
#include "utils/clock.h"
#include "utils/detached.h"
#include "utils/general_exception.h"
#include "utils/logging.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <type_traits>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcCopilotViewModel, "CopilotViewModel")

// The service's own ping address: its scheme, host and port with "/ping".
QUrl servicePingUrl(const QUrl& service)
{
    // Only these three parts are copied, so the service's own path and query are dropped: port
    // 8443 with path "/api/v1" becomes port 8443 with path "/ping". A service without an explicit
    // port gives a ping address without one.
    QUrl ping;
    ping.setScheme(service.scheme());
    ping.setHost(service.host());
    ping.setPort(service.port());
    ping.setPath(u"/ping"_qs);
    return ping;
}

// Gives the reload the type the loader list needs and discards its result, so a failed node reload
// does not fail the whole load command.
QCoro::Task<Result<void>> loaderOutcome(QCoro::Task<Result<QList<InterviewEdgeNode>>> reload)
{
    static_cast<void>(co_await std::move(reload));
    co_return Ok{};
}

// Does the same for professional terms: the reload is awaited, but its failure is not passed on.
QCoro::Task<Result<void>> loaderOutcome(QCoro::Task<Result<QList<InterviewHotword>>> reload)
{
    static_cast<void>(co_await std::move(reload));
    co_return Ok{};
}

} // namespace

// The later initialisers read `m_services` because `services` has already been moved from.
// `m_services` must therefore stay declared before the members that use it.
CopilotViewModel::CopilotViewModel(CopilotViewModelServices services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_usesNativeAudioCapture(m_services.captureMessenger != nullptr)
    , m_answerInstructionStorage(std::make_unique<PreferencesAnswerInstructionStorage>(m_services.preferences))
{
    // The lambdas look up the coordinator on each call, since it does not exist yet when the parts
    // receive the link. Until then the link reports not connected and sends return false.
    const CopilotSessionLink link{
        .isConnected = [this] { return isConnected(); },
        .send =
            [this](const InterviewCopilotInSessionSettings& message) {
                return m_coordinator && m_coordinator->sendSettings(message);
            },
    };
    m_settings = new CopilotSettings(
        {.appSettings = m_services.appSettings, .preferences = m_services.preferences, .catalogs = m_services.catalogs},
        link, m_usesNativeAudioCapture, this);
    m_session = new CopilotSessionState(link, m_services.clock, this);
    m_resumes = new CopilotResumeList(m_services.resumes, *m_settings, this);
    m_answerInstructions = new CopilotAnswerInstructions(*m_answerInstructionStorage, *m_settings, link, this);
    // The default has to be filled in before the edge nodes are built, as they are given this
    // factory.
    if (!m_services.latencyProbes) {
        m_services.latencyProbes = [&clock = m_services.clock] {
            return std::make_unique<HttpInterviewEdgeLatencyProbe>(HttpClientFactory(), clock);
        };
    }
    m_edgeNodes = new CopilotEdgeNodes(m_services.catalogs, *m_settings, m_services.latencyProbes,
                                       servicePingUrl(m_services.serviceBaseUrl), this);
    m_hotwords = new CopilotHotwords(m_services.catalogs, *m_settings, this);
    // Without a messenger the client stays null, and the audio check and the coordinator are both
    // set up without desktop capture.
    if (m_services.captureMessenger)
        m_captureClient
            = std::make_shared<ChannelDesktopAudioCaptureClient>(*m_services.captureMessenger, m_services.clock);
    m_audioPreflight = new CopilotAudioPreflight(
        m_captureClient, [settings = m_settings] { return settings->interviewCaptureMode(); }, this);
    // The settings store the new mode before they signal, so the audio check reads the new mode
    // when it resets.
    connect(m_settings, &CopilotSettings::captureModeChanged, m_audioPreflight,
            &CopilotAudioPreflight::resetForCaptureModeChange);
    // Works for any part with a `changed` signal. The session state is not forwarded, so its own
    // updates do not raise this object's `changed`.
    const auto forwardChanges = [this](auto* part) {
        connect(part, &std::remove_pointer_t<decltype(part)>::changed, this, &CopilotViewModel::changed);
    };
    forwardChanges(m_settings);
    forwardChanges(m_resumes);
    forwardChanges(m_answerInstructions);
    forwardChanges(m_edgeNodes);
    forwardChanges(m_hotwords);
    forwardChanges(m_audioPreflight);

    // Must come before the loaders: the knowledge base loader sends its value through the link,
    // which asks the coordinator.
    createCoordinator();

    m_load = new Command0<void>([this] { return runLoaders(); }, this);
    // Loading starts on construction, with no caller waiting. The command stays available so its
    // state can be observed or the load run again.
    runDetached(this, m_load->execute());
    m_listResumes = new Command1<ListThreads, int>([this](int page) { return m_resumes->listResumes(page); }, this);
    m_startInterviewCopilotSession
        = new Command0<InterviewSessionStartOutcome>([this] { return startSession(false); }, this);
    m_startSingleStreamInterviewWithRecording
        = new Command0<InterviewSessionStartOutcome>([this] { return startSingleStreamWithRecording(); }, this);
    m_getResume = new Command1<Thread, QString>(
        [&resumes = m_services.resumes](QString id) { return resumes.getResume(std::move(id)); }, this);
}

CopilotViewModel::~CopilotViewModel()
{
    // Runs while the parts still exist, because QObject deletes its children only after this
    // destructor body.
    dispose();
}

void CopilotViewModel::createCoordinator()
{
    QPointer<CopilotViewModel> self(this);
    // Callbacks may arrive after this object is gone: the coordinator finishes its dispose on its own.
    const auto live = [self] { return self && !self->m_disposed; };
    Clock* clock = &m_services.clock;
    InterviewSessionCallbacks callbacks{
        .buildDiagnosticsPayload =
            [self, clock](const InterviewSessionDiagnosticsSnapshot& snapshot) {
                // The disposed flag is not checked, so diagnostics can still be built during
                // shutdown. Once the object is gone, the payload is an empty JSON object.
                if (!self)
                    return Json(Json::object());
                const CopilotSettings& settings = *self->m_settings;
                return copilotDiagnosticsPayload(
                    snapshot,
                    CopilotDiagnosticsContext{
                        .isRecording = self->m_session->isRecording(),
                        .microphonePermissionGranted = settings.microphonePermissionGranted(),
                        .nativeCaptureMode = settings.usesNativeAudioCapture()
                            ? std::optional<InterviewCaptureMode>(settings.interviewCaptureMode())
                            : std::nullopt,
                    },
                    clock->now());
            },
        .onRecordingChanged =
            [self, live](bool recording) {
                if (live())
                    self->m_session->setRecording(recording);
            },
        .onSessionStarted =
            [self, live](const QDateTime& at) {
                if (live())
                    self->m_session->markSessionStarted(at);
            },
        .onSessionClosing =
            [self] {
                // Also skips the disposed check: `dispose` sets the flag before the coordinator
                // shuts down, and a session closing at that point should still have its duration
                // recorded.
                if (self)
                    self->recordInterviewDuration();
            },
        .onMessage =
            [self, live](const InterviewCopilotMessage& message) {
                if (live())
                    self->m_session->handleIncomingServerMessage(message);
            },
        .onError =
            [self, live](const QString& text) {
                if (live())
                    self->m_session->setSessionErrorMessage(text);
            },
        .onAudioError =
            [self, live](const QString& text) {
                if (live())
                    self->m_session->setSessionAudioErrorMessage(text);
            },
        .onStateChanged =
            [self, live] {
                if (live())
                    emit self->changed();
            },
        .onNotice =
            [self, live](const QString& text) {
                if (live())
                    self->m_session->setSessionNoticeMessage(text);
            },
    };

    std::shared_ptr<InterviewAudioSource> desktop;
    if (m_captureClient) {
        // The audio source belongs to the coordinator and can outlive the settings, so it watches
        // them separately and falls back to all sources once they are gone.
        QPointer<CopilotSettings> settings(m_settings);
        desktop = std::make_shared<MacDesktopAudioSource>(m_captureClient, [settings] {
            return settings ? nativeAudioCaptureSources(settings->interviewCaptureMode())
                            : allDesktopAudioCaptureSources();
        });
    }
    // Shared ownership lets a running start, close or dispose keep the coordinator alive after
    // this object is destroyed. With native capture the relay factory is left empty, even if the
    // services supplied one.
    m_coordinator = std::make_shared<InterviewSessionCoordinator>(
        m_services.sessions, m_services.analytics,
        InterviewSessionAudioSources{
            .microphone = std::make_shared<MobileMicrophoneAudioSource>(*clock, m_services.microphoneRecorders),
            .desktop = std::move(desktop),
            .relayClients = m_usesNativeAudioCapture ? PcRelayClientFactory() : m_services.relayClients,
        },
        std::move(callbacks), *clock);
}

bool CopilotViewModel::usesNativeAudioCapture() const
{
    return m_usesNativeAudioCapture;
}

bool CopilotViewModel::isConnected() const
{
    return m_coordinator && m_coordinator->isConnected();
}

bool CopilotViewModel::resumesLoaded() const
{
    return m_resumes->resumesLoaded();
}

QCoro::Task<Result<void>> CopilotViewModel::runLoaders()
{
    // All start at once; their results are read in this order.
    std::vector<QCoro::Task<Result<void>>> loaders;
    // A QCoro task runs as soon as it is created, so filling the list is what starts the loaders
    // side by side.
    loaders.push_back(m_answerInstructions->load());
    loaders.push_back(loaderOutcome(m_hotwords->reloadInterviewHotwords()));
    loaders.push_back(loaderOutcome(m_edgeNodes->reloadInterviewEdgeNodes()));
    loaders.push_back(m_resumes->loadFirstPage());
    loaders.push_back(m_settings->loadSpeechLanguage());
    loaders.push_back(m_settings->loadSilenceTimeout());
    loaders.push_back(m_settings->loadKnowledgeBase());
    loaders.push_back(m_settings->loadModelTiers());
    loaders.push_back(m_settings->loadAutoJumpToNewQuestion());
    std::optional<Result<void>> firstError;
    // Every loader is awaited even after one has failed. The reported error is the first in list
    // order, not in time: if resumes fail early and answer instructions fail later, the
    // instructions' error is returned.
    for (QCoro::Task<Result<void>>& loader : loaders) {
        Result<void> result = co_await std::move(loader);
        if (result.error() && !firstError)
            firstError = std::move(result);
    }
    if (firstError)
        co_return *firstError;
    co_return Ok{};
}

void CopilotViewModel::loadMoreResumes()
{
    // The running check keeps repeated calls from requesting the same page twice. When
    // `resumePage()` is 2, the call below asks for page 3.
    if (m_listResumes->running() || !m_resumes->hasMoreResumes())
        return;
    runDetached(this, m_listResumes->execute(m_resumes->resumePage() + 1));
}

QCoro::Task<Result<InterviewSessionStartOutcome>> CopilotViewModel::startSession(bool startMicrophoneCapture)
{
    // Checked first, so an unavailable node leaves the audio check running and the coordinator
    // untouched.
    if (!m_edgeNodes->isSelectedInterviewEdgeNodeAvailable())
        co_return Error{makeFailure<GeneralException>(u"所选处理节点已不可用，请重新选择。"_qs)};
    // This is a reference into the settings, so everything needed is copied into the request
    // before the first suspension. Changes made while the audio check stops do not reach this
    // start.
    const InterviewCopilotSessionSettings& record = m_settings->record();
    auto request = std::make_shared<InterviewSessionStartRequest>();
    request->settings = record;
    // The pairing is passed on only where audio arrives through the relay. It may be empty, as
    // this method does not check it.
    if (!m_usesNativeAudioCapture)
        request->pcRelay = m_settings->interviewPairing();
    request->knowledgeBaseEnabled = record.knowledgeBaseEnabled;
    if (record.currentInterviewAnswerInstruction)
        request->answerInstruction = record.currentInterviewAnswerInstruction->description();
    request->useDesktopAudio = m_usesNativeAudioCapture;
    request->startMicrophoneCapture = startMicrophoneCapture;
    // The check's capture ends before the session's begins.
    QPointer<CopilotViewModel> self(this);
    co_await m_audioPreflight->stop();
    // The screen may have closed during the wait. The disposed flag matters too, because the
    // object can still exist while its coordinator is shutting down.
    if (!self || m_disposed)
        co_return Error{makeFailure<GeneralException>(u"The interview settings were closed"_qs)};
    // The local copy keeps the coordinator alive during the start, and nothing after the wait
    // touches this object.
    const std::shared_ptr<InterviewSessionCoordinator> coordinator = m_coordinator;
    const InterviewSessionStartOperationResult started
        = co_await coordinator->startSessionOperation(std::move(request));
    co_return copilotStartResult(started);
}

QCoro::Task<Result<InterviewSessionStartOutcome>> CopilotViewModel::startSingleStreamWithRecording()
{
    // Only this start insists on a loaded tier; the plain start command has no such check.
    if (!m_settings->record().modelTier)
        co_return Error{makeFailure<GeneralException>(u"Interview model tier has not been loaded"_qs)};
    co_return co_await startSession(!m_usesNativeAudioCapture);
}

QCoro::Task<void> CopilotViewModel::closeConnection()
{
    // A later caller waits for the close already under way. It takes its own copy of the completer
    // because `m_closing` is reset before completion.
    if (m_closing) {
        const Completer<bool> closing = *m_closing;
        static_cast<void>(co_await closing.future());
        co_return;
    }
    Completer<bool> closing;
    // Set before the first suspension, so a call arriving during the close finds it.
    m_closing = closing;
    QPointer<CopilotViewModel> self(this);
    const std::shared_ptr<InterviewSessionCoordinator> coordinator = m_coordinator;
    co_await coordinator->close(true);
    // Cleared before completing, so a resumed waiter no longer sees a close under way. If this
    // object is gone, the local completer still releases the waiters.
    if (self)
        m_closing.reset();
    closing.complete(true);
}

QCoro::Task<void> CopilotViewModel::resetInterview()
{
    // Messages can still arrive while the session closes. Resetting only afterwards keeps them
    // from filling the state that was just cleared.
    if (m_closing) {
        const Completer<bool> closing = *m_closing;
        QPointer<CopilotViewModel> self(this);
        static_cast<void>(co_await closing.future());
        if (!self)
            co_return;
    }
    m_session->reset();
}

void CopilotViewModel::updateMicrophoneEnvironment(bool foreground)
{
    // The coordinator is created in the constructor and its pointer is never cleared, so it is
    // used here without a null check.
    m_coordinator->updateMicrophoneEnvironment(foreground ? MobileMicrophoneCaptureEnvironmentState::active
                                                          : MobileMicrophoneCaptureEnvironmentState::suspended);
}

void CopilotViewModel::recordInterviewDuration()
{
    // No value means there is nothing to record, and the repository is not called.
    const std::optional<qint64> minutes = m_session->takeInterviewMinutes();
    if (!minutes)
        return;
    const Result<void> recorded = m_services.ratings.recordInterviewDuration(*minutes);
    // A failure is only logged, so it cannot hold up the closing session.
    if (recorded.error())
        qCWarning(lcCopilotViewModel).noquote() << u"记录面试时长失败: "_qs + recorded.failure()->toString();
}

void CopilotViewModel::dispose()
{
    // Both an owner and the destructor may call this; only the first call has an effect.
    if (m_disposed)
        return;
    // Set first, so that callbacks raised by the steps below are already ignored where they check
    // it.
    m_disposed = true;
    m_edgeNodes->dispose();
    m_audioPreflight->dispose();
    // Done by hand because the coordinator's own recording callback is ignored from now on.
    m_session->setRecording(false);
    // The coordinator stays until its dispose has stopped the host's capture.
    static_cast<void>([](std::shared_ptr<InterviewSessionCoordinator> coordinator) -> QCoro::Task<void> {
        // The coordinator is a parameter, not a capture: parameters are kept in the coroutine
        // frame, while captures would vanish with the temporary lambda at the first suspension.
        co_await coordinator->dispose();
    }(m_coordinator));
}

} // namespace vantoro
