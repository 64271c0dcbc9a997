/*
 * Closes a transport or a recorder in a coroutine that owns a share of it, so the object lives
 * until its close has finished. The recorder's close result is dropped.
 */
#include "application/interview/session_release_steps.h"

#include "data/services/interview_session/interview_session_transport.h"
#include "platform/audio/mobile_microphone_audio_source.h"

namespace vantoro {

QCoro::Task<void> closeSessionTransport(std::shared_ptr<InterviewSessionTransport> transport)
{
    co_await transport->close();
}

QCoro::Task<void> closeMicrophoneRecorder(std::shared_ptr<MobileMicrophoneAudioSource> microphone)
{
    static_cast<void>(co_await microphone->close());
}

} // namespace vantoro
