#pragma once

#include "domain/models/interview/interview_copilot_session_settings.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "ui/interview/copilot_session_link.h"
#include "ui/interview/interview_capture_mode.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

namespace vantoro {

class AppSettingsProvider;
class InterviewCatalogRepository;
class InterviewPreferencesRepository;

// The settings record of the next session and the choices around it: the stored ones are
// loaded with their fallbacks and written back as they change, and the tier and knowledge
// base are also sent to a running session. The record is only ever replaced whole.
class CopilotSettings final : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultSilenceTimeoutMs = 800;

    struct Services {
        AppSettingsProvider& appSettings;
        InterviewPreferencesRepository& preferences;
        InterviewCatalogRepository& catalogs;
    };

    CopilotSettings(Services services, CopilotSessionLink link, bool usesNativeAudioCapture, QObject* parent = nullptr);

    [[nodiscard]] const InterviewCopilotSessionSettings& record() const { return m_record; }
    // Replaces the record with these fields changed, and notifies when it differs.
    void replace(const InterviewCopilotSessionSettings::Changes& changes);

    [[nodiscard]] bool usesNativeAudioCapture() const { return m_usesNativeAudioCapture; }
    [[nodiscard]] InterviewCaptureMode interviewCaptureMode() const { return m_captureMode; }
    [[nodiscard]] const std::optional<InterviewModelTierCatalog>& interviewModelTierCatalog() const
    {
        return m_catalog;
    }
    [[nodiscard]] bool autoJumpToNewQuestion() const { return m_autoJumpToNewQuestion; }
    [[nodiscard]] ShowTranslation showTranslation() const { return m_showTranslation; }
    [[nodiscard]] bool microphonePermissionGranted() const { return m_microphonePermissionGranted; }
    // The desktop's interview pairing, read from its address; kept in memory only.
    [[nodiscard]] const std::optional<PcRelayPairingInfo>& interviewPairing() const { return m_interviewPairing; }

    void setInterviewResume(const std::optional<Thread>& resume);
    void setInterviewJdAttachment(const std::optional<InterviewJdAttachment>& attachment);
    // With native capture this picks the capture mode that goes with it.
    void setInterviewMode(InterviewCopilotSessionMode mode);
    void setInterviewCaptureMode(InterviewCaptureMode mode);
    void setInterviewSpeechLanguage(InterviewCopilotSessionSpeechLanguage language);
    void setInterviewSilenceTimeout(qint64 milliseconds);
    void setInterviewKnowledgeBaseEnabled(bool enabled);
    // Only a tier of the loaded catalog; false for any other, and before the catalog arrived.
    bool setInterviewModelTier(const QString& id);
    void setTranslateTo(const std::optional<InterviewCopilotSessionSpeechLanguage>& language);
    void setShowTranslation(ShowTranslation show);
    void setAutoJumpToNewQuestion(bool enabled);
    void setMicrophonePermissionGranted(bool granted);
    // Takes a scanned or pasted interview pairing address; a malformed one changes nothing.
    [[nodiscard]] Result<void> setInterviewPairingAddress(const QString& address);
    // The phone's relay address is never stored: this only checks that both parts are set.
    [[nodiscard]] Result<void> saveNetworkConnectionUrl() const;

    // Each applies its fallback first and then reports a failure as its `Error`.
    [[nodiscard]] QCoro::Task<Result<void>> loadSpeechLanguage();
    [[nodiscard]] QCoro::Task<Result<void>> loadSilenceTimeout();
    [[nodiscard]] QCoro::Task<Result<void>> loadKnowledgeBase();
    [[nodiscard]] QCoro::Task<Result<void>> loadAutoJumpToNewQuestion();
    [[nodiscard]] QCoro::Task<Result<void>> loadModelTiers();

signals:
    void changed();
    // After `changed`, when the capture mode is another one.
    void captureModeChanged();

private:
    void setInterviewModelTierValue(const SharedInterviewModelTier& tier);
    // Writes nobody waits for; a failure is logged by the repository.
    void storeDetached(QCoro::Task<Result<void>> write);

    Services m_services;
    CopilotSessionLink m_link;
    const bool m_usesNativeAudioCapture;
    InterviewCopilotSessionSettings m_record;
    InterviewCaptureMode m_captureMode = InterviewCaptureMode::advanced;
    std::optional<InterviewModelTierCatalog> m_catalog;
    bool m_autoJumpToNewQuestion = false;
    ShowTranslation m_showTranslation = ShowTranslation::both;
    bool m_microphonePermissionGranted = false;
    std::optional<PcRelayPairingInfo> m_interviewPairing;
};

} // namespace vantoro
