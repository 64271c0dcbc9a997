/*
 * Acts as an audio source that cannot record: `status` reports it unsupported and inactive, and
 * `start` fails with the same code and message. Both are fixed at construction, so the calls may
 * come in any order.
 */
#include "platform/audio/unsupported_interview_audio_source.h"

#include "platform/audio/interview_audio_source_exception.h"

namespace vantoro {

UnsupportedInterviewAudioSource::UnsupportedInterviewAudioSource(QString message,
                                                                 InterviewAudioSourceFailureCode failureCode)
    : m_message(std::move(message))
    , m_failureCode(failureCode)
{
}

Stream<InterviewAudioPacket> UnsupportedInterviewAudioSource::packets()
{
    StreamController<InterviewAudioPacket> nothing;
    nothing.close();
    return nothing.stream();
}

InterviewAudioSourceStatus UnsupportedInterviewAudioSource::status() const
{
    return {.supported = false, .active = false, .failureCode = m_failureCode, .message = m_message};
}

QCoro::Task<Result<void>> UnsupportedInterviewAudioSource::start()
{
    co_return Error{makeFailure<InterviewAudioSourceException>(m_failureCode, m_message)};
}

QCoro::Task<Result<void>> UnsupportedInterviewAudioSource::stop(bool)
{
    // Nothing was ever started, so there is nothing to flush and stopping succeeds.
    co_return Ok();
}

} // namespace vantoro
