/*
 * Renders a step's timeout as text: limit 5000 with message x gives "TimeoutException after 5000
 * ms: x".
 */
#include "platform/audio/microphone_timeout_exception.h"

namespace vantoro {

MicrophoneTimeoutException::MicrophoneTimeoutException(QString message, std::chrono::milliseconds limit)
    : m_message(std::move(message))
    , m_limit(limit)
{
}

QString MicrophoneTimeoutException::toString() const
{
    return u"TimeoutException after "_qs + QString::number(m_limit.count()) + u" ms: "_qs + m_message;
}

} // namespace vantoro
