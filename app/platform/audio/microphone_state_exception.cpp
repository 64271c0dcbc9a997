/*
 * Builds the state error's text by putting a fixed prefix before the stored message.
 */
#include "platform/audio/microphone_state_exception.h"

namespace vantoro {

MicrophoneStateException::MicrophoneStateException(QString message)
    : m_message(std::move(message))
{
}

QString MicrophoneStateException::toString() const
{
    return u"Bad state: "_qs + m_message;
}

} // namespace vantoro
