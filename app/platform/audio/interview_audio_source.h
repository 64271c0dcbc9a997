#pragma once

#include "domain/models/interview/interview_audio_packet.h"
#include "platform/audio/interview_audio_source_status.h"
#include "utils/result.h"
#include "utils/stream.h"

#include <QCoroTask>

namespace vantoro {

// Every capture source of a live interview; the session drives sources only through this.
class InterviewAudioSource {
public:
    virtual ~InterviewAudioSource() = default;
    InterviewAudioSource(const InterviewAudioSource&) = delete;
    InterviewAudioSource& operator=(const InterviewAudioSource&) = delete;

    // Each call gives a new stream that receives the packets captured while it is listened
    // to. A source may put a failure on it as an error event.
    [[nodiscard]] virtual Stream<InterviewAudioPacket> packets() = 0;
    [[nodiscard]] virtual InterviewAudioSourceStatus status() const = 0;
    // Ok once capture runs; an `InterviewAudioSourceException` (or the underlying failure)
    // when it cannot start.
    [[nodiscard]] virtual QCoro::Task<Result<void>> start() = 0;
    // `flush` asks a source that buffers audio to emit what it holds first.
    [[nodiscard]] virtual QCoro::Task<Result<void>> stop(bool flush = true) = 0;

protected:
    InterviewAudioSource() = default;
};

} // namespace vantoro
