#pragma once

#include "audio/desktop_audio_events.h"
#include "platform/audio/desktop_audio_capture_source.h"

#include <QCoroTask>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace vantoro::host {

// The capture object behind the audio channel.
class DesktopAudioCapturing {
public:
    using EventHandler = std::function<void(const QVariantMap& event)>;

    virtual ~DesktopAudioCapturing() = default;
    DesktopAudioCapturing(const DesktopAudioCapturing&) = delete;
    DesktopAudioCapturing& operator=(const DesktopAudioCapturing&) = delete;

    // Receives every event map, on the main thread, in order.
    virtual void setOnEvent(EventHandler handler) = 0;
    // {"screen_capture_granted", "microphone_granted", "microphone_device_present"}, read afresh;
    // nothing here ever prompts the user.
    [[nodiscard]] virtual QCoro::Task<QVariantMap> permissionStatus() = 0;
    // Nothing when capture runs, else the reason it does not.
    [[nodiscard]] virtual QCoro::Task<std::optional<desktop_audio::CaptureError>>
    start(DesktopAudioCaptureSources sources) = 0;
    [[nodiscard]] virtual QCoro::Task<void> stop() = 0;

protected:
    DesktopAudioCapturing() = default;
};

} // namespace vantoro::host
