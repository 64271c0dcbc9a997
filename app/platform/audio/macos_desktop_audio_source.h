#pragma once

#include "platform/audio/desktop_audio_capture_client.h"
#include "platform/audio/desktop_audio_capture_exception.h"
#include "platform/audio/interview_audio_source.h"
#include "utils/stream_broadcast.h"

#include <QObject>

#include <functional>
#include <memory>

namespace vantoro {

// The desktop's capture source: system sound and microphone through the desktop host. It
// checks the permissions the requested sources need before asking the host to start, and
// reports every failure as a status, an error on its packet stream and an `Error` of start.
class MacDesktopAudioSource final : public QObject, public InterviewAudioSource {
public:
    // Asked anew at every start, so the owner can change the sources between sessions.
    using RequestedSources = std::function<DesktopAudioCaptureSources()>;

    explicit MacDesktopAudioSource(std::shared_ptr<DesktopAudioCaptureClient> captureClient,
                                   RequestedSources requestedSources = allDesktopAudioCaptureSources,
                                   QObject* parent = nullptr);
    ~MacDesktopAudioSource() override;

    // Failures arrive as error events carrying a `DesktopAudioCaptureException`.
    [[nodiscard]] Stream<InterviewAudioPacket> packets() override;
    [[nodiscard]] InterviewAudioSourceStatus status() const override { return m_status; }
    // Does nothing while running. Fails without a word to the host when a permission is missing.
    [[nodiscard]] QCoro::Task<Result<void>> start() override;
    // Asks the host to stop even when never started; `flush` has no effect, nothing is buffered.
    [[nodiscard]] QCoro::Task<Result<void>> stop(bool flush = true) override;
    // The host's status messages, to be shown as notices.
    [[nodiscard]] Stream<QString> notices();

private:
    void subscribe();
    void markFailed(const DesktopAudioCaptureException& failure);
    void handle(const DesktopAudioCaptureEvent& event);

    std::shared_ptr<DesktopAudioCaptureClient> m_client;
    RequestedSources m_requestedSources;
    bool m_running = false;
    InterviewAudioSourceStatus m_status = InterviewAudioSourceStatus::idle();
    StreamBroadcast<InterviewAudioPacket> m_packets;
    StreamBroadcast<QString> m_notices;
    StreamSubscription m_events;
};

} // namespace vantoro
