#pragma once

#include "platform/audio/desktop_audio_capture_source.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace vantoro {

// One block of captured audio: 16-bit signed little-endian PCM, 16 kHz, one channel, as the
// host sent it.
struct DesktopAudioFrameEvent {
    DesktopAudioCaptureSource source = DesktopAudioCaptureSource::system;
    qint64 sequence = 0;
    QByteArray bytes{};
    // In UTC.
    QDateTime timestamp{};

    friend bool operator==(const DesktopAudioFrameEvent&, const DesktopAudioFrameEvent&) = default;
};

struct DesktopAudioLevelEvent {
    DesktopAudioCaptureSource source = DesktopAudioCaptureSource::system;
    double rms = 0;
    double peak = 0;

    friend bool operator==(const DesktopAudioLevelEvent&, const DesktopAudioLevelEvent&) = default;
};

struct DesktopAudioStatusEvent {
    std::optional<DesktopAudioCaptureSource> source{};
    QString state{};
    QString message{};

    friend bool operator==(const DesktopAudioStatusEvent&, const DesktopAudioStatusEvent&) = default;
};

struct DesktopAudioCaptureErrorEvent {
    QString code{};
    QString message{};
    std::optional<DesktopAudioCaptureSource> source{};

    friend bool operator==(const DesktopAudioCaptureErrorEvent&, const DesktopAudioCaptureErrorEvent&) = default;
};

// Exactly these four kinds come from the host's event channel.
using DesktopAudioCaptureEvent = std::variant<DesktopAudioFrameEvent, DesktopAudioLevelEvent, DesktopAudioStatusEvent,
                                              DesktopAudioCaptureErrorEvent>;

// The event an incoming value stands for, or none when it is malformed. `now` stamps a frame
// that carries no usable time.
[[nodiscard]] std::optional<DesktopAudioCaptureEvent> parseDesktopAudioCaptureEvent(const QVariant& value,
                                                                                    const QDateTime& now);

} // namespace vantoro
