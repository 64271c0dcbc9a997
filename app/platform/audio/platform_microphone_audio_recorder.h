#pragma once

#include "platform/audio/microphone_audio_recorder.h"

#include <QAudio>
#include <QObject>

#include <memory>
#include <optional>

class QAudioSource;
class QIODevice;

namespace vantoro {

// The default input device through QtMultimedia, recording 16 kHz mono 16-bit PCM.
class PlatformMicrophoneAudioRecorder final : public QObject, public MicrophoneAudioRecorder {
public:
    explicit PlatformMicrophoneAudioRecorder(QObject* parent = nullptr);
    ~PlatformMicrophoneAudioRecorder() override;

    // Fails when there is no input device or it cannot record the format.
    [[nodiscard]] QCoro::Task<Result<void>> open() override;
    [[nodiscard]] QCoro::Task<Result<void>> start(StreamController<QByteArray> sink) override;
    [[nodiscard]] QCoro::Task<Result<void>> stop() override;
    [[nodiscard]] QCoro::Task<Result<void>> close() override;

private:
    void readAvailable();
    void recorderStateChanged(QAudio::State state);
    void release();

    std::unique_ptr<QAudioSource> m_recorder;
    // Owned by the recorder; valid while it records.
    QIODevice* m_input = nullptr;
    // Set while recording that the source asked for; an end without it is nobody's wish.
    std::optional<StreamController<QByteArray>> m_sink;
};

} // namespace vantoro
