#pragma once

#include "application/pc_relay/desktop_pc_relay_screenshot_event.h"
#include "platform/pc_relay/pc_relay_server.h"
#include "platform/screenshot/desktop_screenshot_client.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/generation.h"
#include "utils/result.h"
#include "utils/stream_broadcast.h"

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace vantoro {

class InterviewAudioSource;

// The desktop side of the relay for one purpose: for an interview it forwards the captured
// system sound and microphone to the paired phone; for a written test it answers each of the
// phone's screenshot requests with one capture of the primary display.
class DesktopPcRelayService final : public QObject {
public:
    static constexpr std::chrono::seconds kCaptureLimit{7};

    // `clock` must outlive the service.
    DesktopPcRelayService(std::shared_ptr<InterviewAudioSource> desktopAudio,
                          std::shared_ptr<DesktopScreenshotClient> screenshots, std::unique_ptr<PcRelayServer> server,
                          Clock& clock, QObject* parent = nullptr);
    ~DesktopPcRelayService() override;

    // `useAudio` serves an interview, else a written test. The running endpoint when started,
    // the pending start's outcome while one runs.
    [[nodiscard]] QCoro::Task<Result<PcRelayServerEndpoint>> start(bool useAudio);
    [[nodiscard]] QCoro::Task<void> stop();
    [[nodiscard]] QCoro::Task<void> dispose();

    [[nodiscard]] Stream<bool> clientConnectedChanges() const { return m_server->clientConnectedChanges(); }
    [[nodiscard]] Stream<DesktopPcRelayScreenshotEvent> screenshotEvents() const { return m_events.stream(); }
    [[nodiscard]] QCoro::Task<Result<DesktopScreenshotPermissionStatus>> checkScreenshotPermissions();
    [[nodiscard]] QCoro::Task<Result<DesktopScreenshotPermissionStatus>> requestScreenshotPermissions();

private:
    [[nodiscard]] QCoro::Task<Result<PcRelayServerEndpoint>> relayStart(quint64 generation, bool useAudio);
    [[nodiscard]] QCoro::Task<Result<void>> startAudioForwarding();
    [[nodiscard]] QCoro::Task<void> stopAudioIfStarted();
    void stopAudioWhenThePhoneLeaves();
    [[nodiscard]] QCoro::Task<void> capture(PcRelayCommand command, quint64 generation);
    void onCommand(const PcRelayCommand& command);
    void reportFailure(const QString& code, const QString& message, const PcRelayCommand& command,
                       quint64 generation);

    std::shared_ptr<InterviewAudioSource> m_audio;
    std::shared_ptr<DesktopScreenshotClient> m_screenshots;
    std::unique_ptr<PcRelayServer> m_server;
    Clock* m_clock;
    StreamBroadcast<DesktopPcRelayScreenshotEvent> m_events;
    StreamSubscription m_audioPackets;
    StreamSubscription m_phone;
    StreamSubscription m_commands;
    struct PendingStart {
        quint64 generation = 0;
        Completer<Result<PcRelayServerEndpoint>> outcome;
    };
    std::optional<PendingStart> m_pendingStart;
    Generation m_generation;
    bool m_running = false;
    bool m_disposed = false;
    bool m_capturing = false;
    // This run started the audio source, so it stops it.
    bool m_audioStarted = false;
};

} // namespace vantoro
