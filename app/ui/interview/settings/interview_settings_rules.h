#pragma once

#include "domain/models/interview/interview_copilot_session_options.h"
#include "domain/models/interview/interview_model_tier.h"
#include "domain/models/interview/thread.h"
#include "ui/interview/interview_capture_mode.h"
#include "utils/exception.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// What the right-hand button of a settings row does.
enum class SettingsRowAction {
    // Greyed, inert.
    none,
    retry,
    openResumes,
    open,
};

struct SettingsRow {
    QString caption;
    QString actionLabel;
    SettingsRowAction action = SettingsRowAction::none;
    // Empty: no help icon.
    QString help;

    friend bool operator==(const SettingsRow&, const SettingsRow&) = default;
};

struct ReadinessRow {
    QString label;
    QString value;
    bool ready = false;

    friend bool operator==(const ReadinessRow&, const ReadinessRow&) = default;
};

// The desktop capture's state as the start needs it.
struct NativeAudioState {
    InterviewCaptureMode captureMode = InterviewCaptureMode::advanced;
    bool microphonePermissionGranted = false;
    bool screenCapturePermissionGranted = false;
    bool microphoneAudioDetected = false;
    bool systemAudioDetected = false;
    bool checkRunning = false;

    [[nodiscard]] bool permissionsReady() const;
    [[nodiscard]] bool detectionComplete() const;
};

// Everything the readiness panel reads; names arrive already displayed.
struct ReadinessState {
    bool resumesLoaded = false;
    bool resumesLoadFailed = false;
    std::optional<Thread> resume;
    std::optional<QString> jdTitle;
    QString speechLanguageName;
    qsizetype hotwordCount = 0;
    bool hotwordsFailed = false;
    SharedInterviewModelTier modelTier;
    bool knowledgeBaseEnabled = true;
    std::optional<QString> answerPromptName;
    std::optional<QString> translationName;
    // The pair of languages the start refuses.
    bool translationBlocked = false;
    QString regionName;
    bool regionAvailable = true;
    NativeAudioState audio;
};

// Chinese (information technology) is neither translated nor a translation target: the start
// refuses the pair and the readiness panel marks both languages.
[[nodiscard]] bool translationBlocked(InterviewCopilotSessionSpeechLanguage speech,
                                      const std::optional<InterviewCopilotSessionSpeechLanguage>& target);

[[nodiscard]] SettingsRow resumeRow(bool loaded, bool failed, const std::optional<Thread>& resume);
[[nodiscard]] SettingsRow hotwordsRow(bool loading, bool failed, qsizetype count);
// `loadFailed`: the last load ended in an error.
[[nodiscard]] SettingsRow modelTierRow(const SharedInterviewModelTier& tier, bool loadFailed);
[[nodiscard]] QString hotwordsCountText(qsizetype count);

[[nodiscard]] ReadinessRow nativeAudioSummary(const NativeAudioState& state);
[[nodiscard]] QList<ReadinessRow> readinessRows(const ReadinessState& state);

// A dialog list's height: shrinks with short windows, never below 220 unless `maxHeight` is.
[[nodiscard]] int dialogListHeight(int windowHeight, int maxHeight = 420);

struct SessionErrorBanner {
    QString title;
    QString message;

    friend bool operator==(const SessionErrorBanner&, const SessionErrorBanner&) = default;
};

// An audio failure (the microphone or the computer's sound lost) under the audio title, every
// other report under the network title.
[[nodiscard]] SessionErrorBanner sessionErrorBanner(const QString& report, bool audio);

// A failed request for the host's audio permissions: the view model's own sentence, or what
// failed and what to do when the host's channel failed.
[[nodiscard]] QString audioPermissionFailureText(const Failure& failure);
// A connection address that could not be kept: missing, or not stored.
[[nodiscard]] QString connectionAddressFailureText(const Failure& failure);

} // namespace vantoro
