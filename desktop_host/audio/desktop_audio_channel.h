#pragma once

#include "audio/desktop_audio_capturing.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/method_channel.h"

#include <QCoroTask>

#include <optional>

namespace vantoro::host {

// The front of the audio capture service: answers the app's calls on the capture channel with
// the capture object and passes its events to whoever listens on the event channel. Events
// while nobody listens are dropped; listening neither starts nor stops capture. The messenger
// and the capture object must outlive the channel.
class DesktopAudioChannel {
public:
    DesktopAudioChannel(BinaryMessenger& messenger, DesktopAudioCapturing& capture);
    ~DesktopAudioChannel();
    DesktopAudioChannel(const DesktopAudioChannel&) = delete;
    DesktopAudioChannel& operator=(const DesktopAudioChannel&) = delete;

    // The sources a call names; both when it names none that exist.
    [[nodiscard]] static DesktopAudioCaptureSources parseSources(const QVariant& arguments);

private:
    [[nodiscard]] QCoro::Task<MethodResult> handle(MethodCall call);

    DesktopAudioCapturing* m_capture;
    MethodChannel m_methods;
    EventChannel m_events;
    std::optional<EventSink> m_sink;
};

} // namespace vantoro::host
