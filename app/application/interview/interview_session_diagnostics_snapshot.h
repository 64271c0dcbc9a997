#pragma once

#include "platform/audio/mobile_microphone_capture_health_event.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantoro {

// The session's and the microphone's counters at one moment, for the server's diagnostics.
struct InterviewSessionDiagnosticsSnapshot {
    std::optional<QString> clientSessionId{};
    qint64 wsSendCount = 0;
    qint64 wsSendBytesTotal = 0;
    std::optional<QDateTime> lastWsSendAt{};
    bool serverConnected = false;

    qint64 audioChunkCount = 0;
    qint64 audioChunkBytesTotal = 0;
    std::optional<QDateTime> lastAudioChunkAt{};
    bool timerActive = false;
    bool subscriptionActive = false;
    bool recorderOpen = false;
    bool recorderCapturing = false;
    MobileMicrophoneCaptureHealthPhase microphoneHealthPhase = MobileMicrophoneCaptureHealthPhase::idle;
    int microphoneRebuildAttemptCount = 0;
    qint64 microphoneDroppedAudioBytesTotal = 0;
    std::optional<QDateTime> lastMicrophonePacketAt{};
    std::optional<MobileMicrophoneCaptureHealthReason> microphoneHealthReason{};
    std::optional<QString> microphoneHealthError{};
    std::optional<QDateTime> lastMicrophoneHealthEventAt{};

    // Release steps that outlived their wait and still run.
    int retiringCleanupCount = 0;
};

} // namespace vantoro
