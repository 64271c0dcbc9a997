/*
 * Stores a failure code beside its message and joins both, with the code's name, into one line of
 * text.
 */
#include "platform/audio/interview_audio_source_exception.h"

namespace vantoro {

InterviewAudioSourceException::InterviewAudioSourceException(InterviewAudioSourceFailureCode code, QString message)
    : m_code(code)
    , m_message(std::move(message))
{
}

QString InterviewAudioSourceException::toString() const
{
    return u"InterviewAudioSourceException(InterviewAudioSourceFailureCode."_qs + name(m_code) + u"): "_qs + m_message;
}

} // namespace vantoro
