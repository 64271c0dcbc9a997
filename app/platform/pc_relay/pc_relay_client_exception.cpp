/*
 * Joins a code and a message into one line, so `busy` and `Try later` give
 * `PcRelayClientException(busy): Try later`.
 */
#include "platform/pc_relay/pc_relay_client_exception.h"

namespace vantoro {

PcRelayClientException::PcRelayClientException(QString code, QString message)
    : m_code(std::move(code))
    , m_message(std::move(message))
{
}

QString PcRelayClientException::toString() const
{
    return u"PcRelayClientException("_qs + m_code + u"): "_qs + m_message;
}

} // namespace vantoro
