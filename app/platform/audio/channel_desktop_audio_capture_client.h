#pragma once

#include "platform/audio/desktop_audio_capture_client.h"
#include "platform/channels/method_channel.h"
#include "utils/stream_broadcast.h"

namespace vantoro {

class BinaryMessenger;
class Clock;

// Talks to the host over its capture method channel and event channel. Several clients may
// address the same host; each keeps its own subscription. The messenger and the clock must
// outlive the client.
class ChannelDesktopAudioCaptureClient final : public DesktopAudioCaptureClient {
public:
    ChannelDesktopAudioCaptureClient(BinaryMessenger& messenger, Clock& clock);
    ~ChannelDesktopAudioCaptureClient() override;

    [[nodiscard]] QCoro::Task<Result<void>> start(DesktopAudioCaptureSources sources
                                                  = allDesktopAudioCaptureSources()) override;
    [[nodiscard]] QCoro::Task<Result<void>> stop() override;
    [[nodiscard]] QCoro::Task<Result<DesktopAudioCapturePermissionStatus>> checkPermissions() override;
    [[nodiscard]] QCoro::Task<Result<DesktopAudioCapturePermissionStatus>>
    requestPermissions(DesktopAudioCaptureSources sources = allDesktopAudioCaptureSources()) override;
    // Malformed events are dropped without a word.
    [[nodiscard]] Stream<DesktopAudioCaptureEvent> events() override;

private:
    [[nodiscard]] StreamBroadcast<DesktopAudioCaptureEvent> makeBroadcast();
    void listenToHost();
    void hostStreamEnded();

    BinaryMessenger* m_messenger;
    Clock* m_clock;
    MethodChannel m_methods;
    StreamBroadcast<DesktopAudioCaptureEvent> m_events;
    // Declared last: it goes first, so the host stops sending before anything else goes.
    StreamSubscription m_hostEvents;
};

} // namespace vantoro
