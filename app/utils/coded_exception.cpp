/*
 * Joins its three strings on demand: "Relay", "timed_out" and "No answer" give "Relay(timed_out):
 * No answer".
 */
#include "utils/coded_exception.h"

namespace vantoro {

CodedException::CodedException(QString kind, QString code, QString message)
    : m_kind(std::move(kind))
    , m_code(std::move(code))
    , m_message(std::move(message))
{
}

QString CodedException::toString() const
{
    return m_kind + u'(' + m_code + u"): "_qs + m_message;
}

} // namespace vantoro
