#pragma once

#include <QCoroTask>

#include <memory>

namespace vantoro {

class InterviewSessionTransport;
class MobileMicrophoneAudioSource;

// Release steps that hold what they release until it is gone, so they can outlive the
// session that started them.
[[nodiscard]] QCoro::Task<void> closeSessionTransport(std::shared_ptr<InterviewSessionTransport> transport);
[[nodiscard]] QCoro::Task<void> closeMicrophoneRecorder(std::shared_ptr<MobileMicrophoneAudioSource> microphone);

} // namespace vantoro
