/*
 * Keeps the bare message and adds the "SocketException: " prefix only in the text form.
 */
#include "platform/pc_relay/pc_relay_socket_exception.h"

namespace vantoro {

PcRelaySocketException::PcRelaySocketException(QString message)
    : m_message(std::move(message))
{
}

QString PcRelaySocketException::toString() const
{
    return u"SocketException: "_qs + m_message;
}

} // namespace vantoro
