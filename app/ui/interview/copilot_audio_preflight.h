#pragma once

#include "platform/audio/desktop_audio_capture_event.h"
#include "platform/audio/desktop_audio_capture_permission_status.h"
#include "ui/interview/audio_preflight_texts.h"
#include "ui/interview/interview_capture_mode.h"
#include "utils/completer.h"
#include "utils/generation.h"
#include "utils/result.h"
#include "utils/stream.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class DesktopAudioCaptureClient;

// The check before an interview that the host may capture and that sound arrives from each
// source, with a live meter per source. It never sends audio anywhere. Once a start went to
// the host, every way out of the check asks the host to stop, so no capture outlives it.
class CopilotAudioPreflight final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The copilot view model makes it")
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool permissionsChecked READ permissionsChecked NOTIFY changed)
    Q_PROPERTY(bool screenCapturePermissionGranted READ screenCapturePermissionGranted NOTIFY changed)
    Q_PROPERTY(bool microphonePermissionGranted READ microphonePermissionGranted NOTIFY changed)
    Q_PROPERTY(bool microphoneDevicePresent READ microphoneDevicePresent NOTIFY changed)
    Q_PROPERTY(bool isStarting READ isStarting NOTIFY changed)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(bool systemAudioDetected READ systemAudioDetected NOTIFY changed)
    Q_PROPERTY(bool microphoneAudioDetected READ microphoneAudioDetected NOTIFY changed)
    Q_PROPERTY(double systemAudioLevel READ systemAudioLevel NOTIFY changed)
    Q_PROPERTY(double microphoneAudioLevel READ microphoneAudioLevel NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool permissionsReady READ permissionsReady NOTIFY changed)
    Q_PROPERTY(bool detectionComplete READ detectionComplete NOTIFY changed)

public:
    using CaptureMode = std::function<InterviewCaptureMode()>;

    // Without a client every operation fails with "Native audio capture is not available".
    CopilotAudioPreflight(std::shared_ptr<DesktopAudioCaptureClient> client, CaptureMode captureMode,
                          QObject* parent = nullptr);
    // The same check in another screen's words.
    CopilotAudioPreflight(std::shared_ptr<DesktopAudioCaptureClient> client, CaptureMode captureMode,
                          AudioPreflightTexts texts, QObject* parent = nullptr);
    ~CopilotAudioPreflight() override;

    [[nodiscard]] bool available() const { return m_client != nullptr; }
    [[nodiscard]] bool permissionsChecked() const { return m_permissionsChecked; }
    [[nodiscard]] bool screenCapturePermissionGranted() const { return m_permissions.screenCaptureGranted; }
    [[nodiscard]] bool microphonePermissionGranted() const { return m_permissions.microphoneGranted; }
    [[nodiscard]] bool microphoneDevicePresent() const { return m_permissions.microphoneDevicePresent; }
    // A start went to the host and its answer has not come.
    [[nodiscard]] bool isStarting() const { return m_state == State::starting; }
    [[nodiscard]] bool isRunning() const { return m_state == State::running; }
    [[nodiscard]] bool systemAudioDetected() const { return m_systemDetected; }
    [[nodiscard]] bool microphoneAudioDetected() const { return m_microphoneDetected; }
    [[nodiscard]] double systemAudioLevel() const { return m_systemLevel; }
    [[nodiscard]] double microphoneAudioLevel() const { return m_microphoneLevel; }
    [[nodiscard]] const QString& message() const { return m_message; }
    // The microphone and, capturing the computer's sound too, screen capture.
    [[nodiscard]] bool permissionsReady() const;
    // Sound from the microphone and, capturing the computer's sound too, from it.
    [[nodiscard]] bool detectionComplete() const;

    [[nodiscard]] QCoro::Task<Result<void>> checkPermissions();
    // Starts the check once the host allows everything needed.
    [[nodiscard]] QCoro::Task<Result<void>> requestPermissions();
    [[nodiscard]] QCoro::Task<Result<void>> start();
    // Returns once the host has stopped the check's capture, a stop already under way included.
    [[nodiscard]] QCoro::Task<void> stop();
    Q_INVOKABLE void startCheck();
    Q_INVOKABLE void requestPermissionsAndStart();
    Q_INVOKABLE void stopCheck();
    // The capture mode changed: the check stops and starts over from nothing.
    void resetForCaptureModeChange();
    // Asks the host to stop without waiting; nothing changes here afterwards.
    void dispose();

signals:
    void changed();

private:
    enum class State { idle, starting, running };

    [[nodiscard]] Error fail(const QString& text);
    [[nodiscard]] std::optional<QString> missingPermissionMessage(const AudioPermissionTexts& texts) const;
    void apply(const DesktopAudioCapturePermissionStatus& status);
    void handle(const DesktopAudioCaptureEvent& event);
    // Leaves the check on the host's error; the host is asked to stop all the same.
    void endOnError(const QString& text);
    // Forgets the check's subscription and, when a start went out, sends the stop.
    void leave();
    void clearDetection();

    std::shared_ptr<DesktopAudioCaptureClient> m_client;
    CaptureMode m_captureMode;
    AudioPreflightTexts m_texts;
    bool m_permissionsChecked = false;
    DesktopAudioCapturePermissionStatus m_permissions{};
    State m_state = State::idle;
    bool m_systemDetected = false;
    bool m_microphoneDetected = false;
    double m_systemLevel = 0;
    double m_microphoneLevel = 0;
    QString m_message;
    StreamSubscription m_subscription;
    Generation m_starts;
    // Completes when the last stop sent has been answered.
    std::optional<Completer<bool>> m_stopping;
    bool m_disposed = false;
};

// The meter's 0 to 1 from a level event: full from rms 1/14 or peak 0.25, quiet sound lifted.
[[nodiscard]] double nativeAudioVisualLevel(double rms, double peak);
// Sound rather than silence.
[[nodiscard]] bool nativeAudioLevelCountsAsSound(double rms, double peak);

} // namespace vantoro
