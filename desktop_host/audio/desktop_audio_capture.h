#pragma once

#include "audio/audio_conversion.h"
#include "audio/desktop_audio_capturing.h"
#include "audio/serial_task_queue.h"
#include "os/sound_server.h"
#include "utils/lifetime_guard.h"

#include <QObject>

#include <array>
#include <chrono>
#include <memory>

namespace vantoro {
class Clock;
class TimerHandle;
} // namespace vantoro

namespace vantoro::host {

// Captures the computer's sound (the default output's monitor) and the microphone (the default
// input) from the sound server and reports them as event maps. Starts, stops and device-change
// restarts run one at a time in the order they came; frames of a stream that is no longer the
// current one are dropped, and nothing follows a stop's "stopped". The server and the clock must
// outlive the capture.
class DesktopAudioCapture final : public QObject, public DesktopAudioCapturing {
    Q_OBJECT

public:
    // Device changes settle for this long before the streams follow them.
    static constexpr std::chrono::milliseconds kDeviceChangeDebounce{350};

    DesktopAudioCapture(SoundServer& server, Clock& clock, QObject* parent = nullptr);
    // Closes whatever still records.
    ~DesktopAudioCapture() override;

    void setOnEvent(EventHandler handler) override;
    [[nodiscard]] QCoro::Task<QVariantMap> permissionStatus() override;
    [[nodiscard]] QCoro::Task<std::optional<desktop_audio::CaptureError>>
    start(DesktopAudioCaptureSources sources) override;
    [[nodiscard]] QCoro::Task<void> stop() override;
    // A start succeeded and no stop has followed.
    [[nodiscard]] bool isRunning() const { return m_running; }

private:
    // One source's stream and the numbering of what it sent since the last start.
    struct Capture {
        std::optional<SoundServer::StreamId> stream;
        QString device;
        qint64 nextSequence = 0;
        LevelThrottle levels;
    };

    [[nodiscard]] QCoro::Task<std::optional<desktop_audio::CaptureError>> startNow(DesktopAudioCaptureSources sources);
    void stopNow();
    [[nodiscard]] QCoro::Task<std::optional<desktop_audio::CaptureError>> openMicrophone(QString device);
    [[nodiscard]] QCoro::Task<void> followDevices();
    [[nodiscard]] QCoro::Task<void> followOutput(QString monitor);
    [[nodiscard]] QCoro::Task<void> followInput(QString input);
    void closeStream(Capture& capture);
    void scheduleFollow();
    void onSamples(SoundServer::StreamId stream, const QList<float>& samples);
    void onStreamEnded(SoundServer::StreamId stream);
    void emitEvent(const QVariantMap& event);
    [[nodiscard]] Capture& capture(DesktopAudioCaptureSource source);
    [[nodiscard]] qint64 wallClockMs() const;

    SoundServer* m_server;
    Clock* m_clock;
    EventHandler m_onEvent;
    SerialTaskQueue m_operations;
    bool m_running = false;
    DesktopAudioCaptureSources m_sources;
    std::array<Capture, 2> m_captures;
    std::unique_ptr<TimerHandle> m_followTimer;
    // Declared last: it goes first, so no operation resumes into a capture that is going.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro::host
