#pragma once

#include "utils/result.h"
#include "utils/stream.h"

#include <QByteArray>
#include <QCoroTask>

namespace vantoro {

// The platform's microphone recorder behind a small adapter; the phone's microphone source
// makes a new one for every open. It records 16-bit signed little-endian PCM at 16 kHz, one
// channel, in chunks of any size.
class MicrophoneAudioRecorder {
public:
    virtual ~MicrophoneAudioRecorder() = default;
    MicrophoneAudioRecorder(const MicrophoneAudioRecorder&) = delete;
    MicrophoneAudioRecorder& operator=(const MicrophoneAudioRecorder&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<void>> open() = 0;
    // Records into `sink`: each chunk as data, a recording failure as an error, the end of
    // recording that nobody asked for as its close. Fails when the recorder is not open.
    [[nodiscard]] virtual QCoro::Task<Result<void>> start(StreamController<QByteArray> sink) = 0;
    // Stops recording, if it records.
    [[nodiscard]] virtual QCoro::Task<Result<void>> stop() = 0;
    // Releases the platform recorder, if one is open.
    [[nodiscard]] virtual QCoro::Task<Result<void>> close() = 0;

protected:
    MicrophoneAudioRecorder() = default;
};

} // namespace vantoro
