#pragma once

#include "application/interview/interview_session_start_result.h"
#include "domain/models/interview/list_threads.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/pc_relay/pc_relay_client.h"
#include "ui/interview/copilot_edge_nodes.h"
#include "utils/command.h"
#include "utils/completer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <optional>

namespace vantoro {

class AnswerInstructionStorage;
class AppAnalyticsService;
class AppSettingsProvider;
class BinaryMessenger;
class Clock;
class CopilotAnswerInstructions;
class CopilotAudioPreflight;
class DesktopAudioCaptureClient;
class CopilotHotwords;
class CopilotResumeList;
class CopilotSessionState;
class CopilotSettings;
class InterviewCatalogRepository;
class InterviewPreferencesRepository;
class InterviewSessionCoordinator;
class InterviewSessionRepository;
class ResumeRepository;
class UserRatingRepository;

// What the copilot view model is made with; every reference outlives it.
struct CopilotViewModelServices {
    AppAnalyticsService& analytics;
    AppSettingsProvider& appSettings;
    InterviewPreferencesRepository& preferences;
    InterviewSessionRepository& sessions;
    InterviewCatalogRepository& catalogs;
    ResumeRepository& resumes;
    UserRatingRepository& ratings;
    Clock& clock;
    // The configured service: its scheme, host and port answer "/ping".
    QUrl serviceBaseUrl{};
    // The desktop host's channels where it captures the audio; null elsewhere.
    BinaryMessenger* captureMessenger = nullptr;
    MobileMicrophoneAudioSource::RecorderFactory microphoneRecorders = MobileMicrophoneAudioSource::platformRecorder;
    // HTTP pings over a plain client when not given.
    CopilotEdgeNodes::ProbeFactory latencyProbes{};
    // The phone's client of the desktop relay; none where the host captures the audio.
    PcRelayClientFactory relayClients{};
};

// The one view model of the live interview, from its settings to its end: it owns the
// session coordinator and the parts that hold each concern (settings record, resumes,
// answer prompts, processing nodes, professional terms, the running session's state).
// The settings route makes it, the session route borrows it, and it is disposed with the
// settings route.
class CopilotViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interview settings route makes it")
    Q_PROPERTY(vantoro::CopilotSessionState* session READ session CONSTANT)
    Q_PROPERTY(vantoro::CopilotAudioPreflight* audioPreflight READ audioPreflight CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* load READ load CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* listResumes READ listResumes CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* startInterviewCopilotSession READ startInterviewCopilotSession CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* startSingleStreamInterviewWithRecording READ
                   startSingleStreamInterviewWithRecording CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* getResume READ getResume CONSTANT)
    Q_PROPERTY(bool usesNativeAudioCapture READ usesNativeAudioCapture CONSTANT)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool resumesLoaded READ resumesLoaded NOTIFY changed)

public:
    explicit CopilotViewModel(CopilotViewModelServices services, QObject* parent = nullptr);
    // Disposes when nobody did; the coordinator outlives this object until its dispose is over.
    ~CopilotViewModel() override;

    [[nodiscard]] CopilotSettings& settings() const { return *m_settings; }
    [[nodiscard]] CopilotResumeList& resumeList() const { return *m_resumes; }
    [[nodiscard]] CopilotAnswerInstructions& answerInstructions() const { return *m_answerInstructions; }
    [[nodiscard]] CopilotEdgeNodes& edgeNodes() const { return *m_edgeNodes; }
    [[nodiscard]] CopilotHotwords& hotwords() const { return *m_hotwords; }
    [[nodiscard]] CopilotSessionState* session() const { return m_session; }
    [[nodiscard]] CopilotAudioPreflight* audioPreflight() const { return m_audioPreflight; }

    [[nodiscard]] Command0<void>* load() const { return m_load; }
    [[nodiscard]] Command1<ListThreads, int>* listResumes() const { return m_listResumes; }
    [[nodiscard]] Command0<InterviewSessionStartOutcome>* startInterviewCopilotSession() const
    {
        return m_startInterviewCopilotSession;
    }
    [[nodiscard]] Command0<InterviewSessionStartOutcome>* startSingleStreamInterviewWithRecording() const
    {
        return m_startSingleStreamInterviewWithRecording;
    }
    [[nodiscard]] Command1<Thread, QString>* getResume() const { return m_getResume; }

    [[nodiscard]] bool usesNativeAudioCapture() const;
    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] bool resumesLoaded() const;
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    // The next page, unless one is loading or the last one is there.
    Q_INVOKABLE void loadMoreResumes();
    // Ends the session, sending the audio still buffered; concurrent calls share one close.
    [[nodiscard]] QCoro::Task<void> closeConnection();
    // Forgets the session's messages; during a close, once the close is over.
    [[nodiscard]] QCoro::Task<void> resetInterview();
    // True while the app is in the foreground.
    Q_INVOKABLE void updateMicrophoneEnvironment(bool foreground);
    void dispose();

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<Result<void>> runLoaders();
    [[nodiscard]] QCoro::Task<Result<InterviewSessionStartOutcome>> startSession(bool startMicrophoneCapture);
    // The phone records its own microphone; the desktop host captures for the desktop.
    [[nodiscard]] QCoro::Task<Result<InterviewSessionStartOutcome>> startSingleStreamWithRecording();
    void recordInterviewDuration();
    void createCoordinator();

    CopilotViewModelServices m_services;
    const bool m_usesNativeAudioCapture;
    std::unique_ptr<AnswerInstructionStorage> m_answerInstructionStorage;
    CopilotSettings* m_settings;
    CopilotSessionState* m_session;
    CopilotResumeList* m_resumes;
    CopilotAnswerInstructions* m_answerInstructions;
    CopilotEdgeNodes* m_edgeNodes;
    CopilotHotwords* m_hotwords;
    // Shared by the audio check and the session, which listen one after the other.
    std::shared_ptr<DesktopAudioCaptureClient> m_captureClient;
    CopilotAudioPreflight* m_audioPreflight;
    std::shared_ptr<InterviewSessionCoordinator> m_coordinator;
    // Completes when the close under way has finished.
    std::optional<Completer<bool>> m_closing;
    bool m_disposed = false;

    Command0<void>* m_load;
    Command1<ListThreads, int>* m_listResumes;
    Command0<InterviewSessionStartOutcome>* m_startInterviewCopilotSession;
    Command0<InterviewSessionStartOutcome>* m_startSingleStreamInterviewWithRecording;
    Command1<Thread, QString>* m_getResume;
};

} // namespace vantoro
